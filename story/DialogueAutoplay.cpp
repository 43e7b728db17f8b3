#include "story/DialogueAutoplay.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "story/DialogueSystem.h"

namespace kivalor {

namespace {
int gWaited = 0;
int gPressing = 0;  // frames into a press of continue: the pointer has come, then goes down, then up

bool Shown(const engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
}  // namespace

void DialogueAutoplay::Reset() {
    gWaited = 0;
    gPressing = 0;
}

void DialogueAutoplay::Frame() {
    if (gPressing > 0) {
        engine::Input::FeedMouseButton(engine::Input::kLeft, ++gPressing == 2);
        if (gPressing >= 3) gPressing = 0;
        return;
    }
    DialogueSystem* box = DialogueSystem::instance.Get();
    const bool continueShown = box != nullptr && !DialogueSystem::isClosed && Shown(box->continueButton.Get());
    const engine::Label* success = box != nullptr ? box->successText.Get() : nullptr;
    const bool nextShown = box != nullptr && !box->nextPressed && success != nullptr && Shown(&success->gameObject()) &&
                           box->textWindow == box->successText;
    if (!continueShown && !nextShown) {
        gWaited = 0;
        return;
    }
    if (++gWaited < (continueShown ? kFramesBetweenPresses : kFramesOnSuccessWindow)) return;
    gWaited = 0;
    if (continueShown) {
        // A person's press on the continue button: the pointer comes to rest on it, goes down, comes up.
        engine::Trace::Event("autoplay", {{"press", "continue"}});
        if (auto* button = box->continueButton->GetComponent<engine::Button>()) {
            engine::Input::FeedPointerPosition(button->ScreenCenter());
            gPressing = 1;
        }
    } else {
        engine::Trace::Event("autoplay", {{"press", "next"}});
        box->SuccessWindowNext();
    }
}

}  // namespace kivalor
