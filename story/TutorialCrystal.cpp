// The nineteenth day's lesson, on the first crystal screen: the screen opens with its confirmation
// hidden, the mascot comes out, and the hand shows the crystal to pick, the egg bar whose buttons
// give it to a dragon, and the colours, while the mascot explains each. Then the mascot goes back
// into the cave and the screen is the player's: its confirmation shows, and pressing it starts the day.

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "engine/ui/Button.h"
#include "field/DefenderButton.h"
#include "field/MascotBehavior.h"
#include "field/UIManager.h"
#include "progression/CrystalManager.h"
#include "progression/CrystalManagerUI.h"
#include "progression/GameSettings.h"
#include "story/HandCursorRig.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::NextFrame;
using engine::Sequence;
using engine::Vec2;
using engine::WaitSeconds;

constexpr int kDay = 19;
constexpr float kBeforeTheScreen = 2.5f;
constexpr float kScreenComingUp = 1.5f;
// Where the hand points when the screen has no such control (it always should).
constexpr Vec2 kOnTheCrystal{1.17f, 5.04f};
constexpr Vec2 kOnTheBar{3.4f, 6.4f};
constexpr Vec2 kOnTheColours{6.3f, 5.0f};

void TraceStep(const char* step) { engine::Trace::Event("crystal_lesson", {{"step", step}}); }

// The world point under a control's middle, or `otherwise` when there is none to see.
Vec2 PointAt(const engine::GameObject* control, Vec2 otherwise) {
    const engine::Button* button = control != nullptr ? control->GetComponent<engine::Button>() : nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    if (button == nullptr || camera == nullptr) return otherwise;
    return camera->ScreenToWorldPoint(button->ScreenCenter()).XY();
}

const engine::GameObject* FirstEggButton() {
    for (const auto& h : UIManager::DefenderButtonList) {
        if (const DefenderButton* b = h.Get(); b != nullptr && b->myButton) return &b->myButton->gameObject();
    }
    return nullptr;
}

// The colour control of the crystal the screen has picked (the first crystal's, as it opens).
const engine::GameObject* PickedColourControl(const CrystalManagerUI& screen) {
    const auto& crystals = CrystalManager::crystals;
    const int picked = screen.pickedCrystal;
    if (picked < 0 || picked >= static_cast<int>(crystals.size())) return screen.colorControls[0].Get();
    const int colour = CrystalManager::ColourIndex(crystals[static_cast<size_t>(picked)].color);
    return screen.colorControls[static_cast<size_t>(colour >= 0 ? colour : 0)].Get();
}
}  // namespace

Sequence Tutorial::CrystalTutorial() {
    // 1.-2. The screen comes up, not yet to be confirmed, the field out of reach.
    Show(crystalOkButton, false);
    Show(blockScreen, true);
    co_await WaitSeconds{kBeforeTheScreen};
    CrystalManagerUI* screen = CrystalManagerUI::instance.Get();
    if (screen == nullptr || screen->disabled) {
        engine::Log::Error("the crystal screen's lesson needs the crystal screen; the day starts without it");
        Show(blockScreen, false);
        StartNormalDay();
        co_return;
    }
    engine::Handle<CrystalManagerUI> screenHandle = screen;
    screen->OpenCrystalUI();
    TraceStep("screen");
    co_await WaitSeconds{kScreenComingUp};

    // 3. The mascot comes out to explain it.
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    engine::Handle<MascotBehavior> mascotHandle = mascot;
    if (mascotHandle) co_await mascot->StartSequence(mascot->AnimateOutOfCave());
    SetLookPlayer(true);
    Show(blockScreen, false);
    co_await Say(0, crystalDialogue);

    // 4.-6. The hand, over the screen's panel: the crystal, the egg bar, the colours.
    UseHandOverScreens(true);
    ShowHandCursor(true, PointAt(screenHandle ? screen->bigCrystals[0].Get() : nullptr, kOnTheCrystal));
    TraceStep("crystal");
    co_await NextFrame();
    co_await Say(1, crystalDialogue);

    ShowHandCursor(true, PointAt(FirstEggButton(), kOnTheBar));
    FireTrigger(Hand(), HandCursorRig::kDefenderButtons);
    TraceStep("buttons");
    co_await NextFrame();
    co_await Say(2, crystalDialogue);

    ShowHandCursor(true, PointAt(screenHandle ? PickedColourControl(*screen) : nullptr, kOnTheColours));
    FireTrigger(Hand(), HandCursorRig::kCrystalColor);
    TraceStep("colours");
    co_await NextFrame();
    co_await Say(3, crystalDialogue);
    co_await NextFrame();

    // 7. The last word, the hand gone.
    ShowHandCursor(false, handPosition);
    UseHandOverScreens(false);
    co_await Say(4, crystalDialogue);

    // 8. The screen is the player's: its confirmation starts the day.
    if (mascotHandle) mascot->StartSequence(mascot->AnimateIntoCave(true));
    isOn = false;
    Show(crystalOkButton, true);
    TraceStep("confirm");
    if (GameSettings::TutorialDone() < kDay) GameSettings::SetTutorialDone(kDay);
}

}  // namespace kivalor
