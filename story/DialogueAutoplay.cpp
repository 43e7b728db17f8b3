/*
 * Counts frames while a continue or next control is on screen and presses it once enough have
 * passed, by calling the DialogueSystem method behind that control. The count restarts after each
 * press and whenever neither control is shown.
 */
#include "story/DialogueAutoplay.h"

#include "engine/GameObject.h"
#include "engine/Trace.h"
#include "engine/ui/Label.h"
#include "story/DialogueSystem.h"

namespace kivalor {

namespace {
int gWaited = 0;

bool Shown(const engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
}  // namespace

void DialogueAutoplay::Reset() { gWaited = 0; }

void DialogueAutoplay::Frame() {
    DialogueSystem* box = DialogueSystem::instance.Get();
    const bool continueShown = box != nullptr && !DialogueSystem::isClosed && Shown(box->continueButton.Get());
    const engine::Label* success = box != nullptr ? box->successText.Get() : nullptr;
    const bool nextShown = box != nullptr && !box->nextPressed && success != nullptr && Shown(&success->gameObject()) &&
                           box->textWindow == box->successText;
    if (!continueShown && !nextShown) {
        gWaited = 0;
        return;
    }
    // Continue wins if both are shown: it is pressed on the 45th counted frame, next on the 240th.
    if (++gWaited < (continueShown ? kFramesBetweenPresses : kFramesOnSuccessWindow)) return;
    gWaited = 0;
    if (continueShown) {
        engine::Trace::Event("autoplay", {{"press", "continue"}});
        box->DisplayNextSentence();
    } else {
        engine::Trace::Event("autoplay", {{"press", "next"}});
        box->SuccessWindowNext();
    }
}

}  // namespace kivalor
