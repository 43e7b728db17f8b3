/*
 * Starts, runs and ends a day's scripted stage. At creation the day and the stored lesson count
 * become a Dispatch, which starts a stage, opens the repeat window or leaves the day alone; the
 * answer to the window then leads to a stage, the normal day or the crystal screen. A stage is a
 * sequence whose handle is kept, so that a lost day or another stage can stop it. The static flags
 * outlive the scene, so creation and destruction both reset them. Both hands share one stored
 * position.
 */
#include "story/Tutorial.h"

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "battle/NightTransition.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/BarRigs.h"
#include "field/CancelButton.h"
#include "field/UIManager.h"
#include "progression/CrystalManagerUI.h"
#include "progression/CrystalObject.h"
#include "progression/GameSettings.h"
#include "story/HandCursorRig.h"
#include "story/ScreenHand.h"

namespace kivalor {

namespace {
using engine::NextFrame;
using engine::Sequence;
using engine::WaitSeconds;

void TraceStage(std::string_view name, const char* phase) {
    engine::Trace::Event("stage", {{"name", name}, {"phase", phase}});
}
}  // namespace

// ---- the dispatch ----

std::string_view Tutorial::StageName(Stage stage) {
    switch (stage) {
        case Stage::Level1:
            return "Level1_Tutorial";
        case Stage::Level4:
            return "Level4_Tutorial";
        case Stage::RogueIntro:
            return "RogueIntro";
        case Stage::CrystalTutorial:
            return "CrystalTutorial";
        case Stage::LastStage:
            return "LastStage";
        case Stage::LastStageNoCutscene:
            return "LastStageNoCutscene";
        case Stage::Ending:
            return "Ending";
        case Stage::GetCrystal:
            return "GetCrystal";
        case Stage::None:
            break;
    }
    return "";
}

// The days here must match those on which Decide can ask for the repeat window. On a day left out,
// a "yes" would reach StartStage with None, which only clears isOn.
Tutorial::Stage Tutorial::Replay(int day) {
    switch (day) {
        case 1:
            return Stage::Level1;
        case 4:
            return Stage::Level4;
        case 12:
            return Stage::RogueIntro;
        case kFirstCrystalDay:
            return Stage::CrystalTutorial;
        case kLastStageDay:
            return Stage::LastStage;
        default:
            return Stage::None;
    }
}

Tutorial::Dispatch Tutorial::Decide(int day, int tutorialDone) {
    Dispatch d;
    // A lesson runs while the lessons seen reach at most the day before; a later visit offers it again.
    auto lesson = [&](Stage stage, bool run) {
        // Set even when the stage is only offered, so the day does not start by itself behind the
        // question.
        d.isOn = true;
        d.stage = run ? stage : Stage::None;
        d.repeatWindow = !run;
    };
    switch (day) {
        case 1:
            lesson(Stage::Level1, tutorialDone <= 0);
            break;
        case 4:
            // With 3 stored the lesson runs at once; with 4 the window asks first.
            lesson(Stage::Level4, tutorialDone <= 3);
            break;
        case 12:
            lesson(Stage::RogueIntro, tutorialDone <= 11);
            break;
        // No stage on these days: isOn stays false and only the wait for the crystal is set.
        case 18:
        case 22:
        case 26:
            d.waitForCrystal = true;
            break;
        case kFirstCrystalDay:
            lesson(Stage::CrystalTutorial, tutorialDone <= 18);
            break;
        case kLastStageDay:
            // Compared for inequality, unlike the lessons above: only a stored 30 brings the
            // window, and larger values play the stage.
            lesson(Stage::LastStage, tutorialDone != kLastStageDay);
            // Set whichever way the stage goes, so night also falls behind the repeat window.
            d.nightAtOnce = true;
            break;
        case kEndingDay:
            d.isOn = true;
            d.stage = Stage::Ending;
            break;
        default:
            break;
    }
    return d;
}

void Tutorial::OnCreate() {
    instance = this;
    isOn = false;
    stopSpawnTimer = false;
    waitForCrystal = false;
    handCursorLerp = false;
    // The scene's build index is the day number.
    currentLevel = gameObject().GetScene().BuildIndex();
    for (const auto& rig : {handCursor, screenHandCursor}) {
        if (engine::Animator* hand = rig.Get()) hand->gameObject().SetActive(false);
    }
    if (repeatWindow) repeatWindow->gameObject().SetActive(false);
    Show(tutoGrid, false);

    const Dispatch d = Decide(currentLevel, GameSettings::TutorialDone());
    waitForCrystal = d.waitForCrystal;
    if (d.nightAtOnce) {
        if (SoundBoard* board = SoundBoard::instance.Get()) board->StopMusic();
        if (NightTransition* night = NightTransition::instance.Get())
            night->StartSequence(night->FadeToNight(true, 0.1f));
    }
    isOn = d.isOn;
    if (d.stage != Stage::None) {
        StartStage(d.stage);
    } else if (d.repeatWindow) {
        // Arms RepeatTutorial, which ignores its buttons until this is set.
        repeatAsked = true;
        windowLerp = StartSequence(LerpWindow(repeatWindow, true));
    }
}

void Tutorial::OnDestroy() {
    // If another instance has taken the handle, the flags are that one's and must not be cleared
    // here.
    if (instance.Get() != this) return;
    instance = nullptr;
    isOn = false;
    stopSpawnTimer = false;
    waitForCrystal = false;
}

void Tutorial::OnUpdate() {
    // A lost day ends the stage where it stands: nothing more is scripted on a field that has fallen.
    if (!stageRunning || !DayLost()) return;
    // A stopped sequence never reaches the closing lines of RunStage, so the running flag, the
    // hand and the trace's end event are dealt with here. The hand is hidden at its last position.
    StopSequence(stageHandle);
    stageRunning = false;
    stopSpawnTimer = false;
    handCursorLerp = false;
    ShowHandCursor(false, handPosition);
    engine::Trace::Event("stage", {{"name", StageName(runningStage)}, {"phase", "end"}, {"cut", true}});
}

bool Tutorial::DayLost() const { return GameStatus::gameOver && GameStatus::dayEnd == GameStatus::DayEnd::Lost; }

void Tutorial::StartStage(Stage stage) {
    if (stage == Stage::None) {
        isOn = false;
        return;
    }
    // Two stages at once would both drive the hand and the flags, so the running one is stopped
    // first.
    if (stageRunning) StopSequence(stageHandle);
    isOn = true;
    stageHandle = StartSequence(RunStage(stage));
}

// GetCrystal has no branch here: it traces its own start and end and never sets stageRunning.
// OnUpdate therefore does not cut it, and it has to watch for a lost day itself.
Sequence Tutorial::RunStage(Stage stage) {
    stageRunning = true;
    runningStage = stage;
    TraceStage(StageName(stage), "start");
    if (stage == Stage::Level1) co_await Level1_Tutorial();
    if (stage == Stage::Level4) co_await Level4_Tutorial();
    if (stage == Stage::RogueIntro) co_await RogueIntro();
    if (stage == Stage::CrystalTutorial) co_await CrystalTutorial();
    if (stage == Stage::LastStage) co_await LastStage();
    if (stage == Stage::LastStageNoCutscene) co_await LastStageNoCutscene();
    if (stage == Stage::Ending) co_await Ending();
    stageRunning = false;
    TraceStage(StageName(stage), "end");
}

// ---- the repeat window ----

void Tutorial::RepeatTutorial(bool repeat) {
    // One answer per window: a second press while it closes would start the stage (or the day) again.
    if (!repeatAsked || answered) return;
    answered = true;
    engine::Trace::Event("repeat_answer", {{"repeat", repeat}});
    if (repeat) {
        StartStage(Replay(currentLevel));
    } else if (isOn) {
        // Days 1, 4 and 12 start straight away and day 30 moves on to its other stage. That leaves
        // day 19, which opens the crystal screen unless it is disabled or already open.
        if (currentLevel < kFirstCrystalDay) {
            StartNormalDay();
        } else if (currentLevel == kLastStageDay) {
            StartStage(Stage::LastStageNoCutscene);
        } else {
            isOn = false;
            CrystalManagerUI* crystals = CrystalManagerUI::instance.Get();
            if (crystals != nullptr && !crystals->disabled && !CrystalManagerUI::open) crystals->OpenCrystalUI();
        }
    }
    // The answer can come while the window is still opening; without this stop both sequences
    // would set its size in the same frames.
    StopSequence(windowLerp);
    windowLerp = StartSequence(LerpWindow(repeatWindow, false));
}

void Tutorial::StartNormalDay() {
    isOn = false;
    Show(checkerBoard, true);
    GameStatus* status = GameStatus::instance.Get();
    if (status != nullptr && status->timeBar) status->timeBar->SetActive(true);
    // The bar's entrance brings the meat counter in with the buttons; the cancel button waits for
    // whoever starts the day when a stage was on.
    StartSequence(UIManager::StartAllButtons(true));
    BringInCancelButton();
    // Starts once per scene: an opening still running leaves the day to this start.
    if (status != nullptr) status->SetWaveMarkersAndStartTrackingTime(0);
}

Sequence Tutorial::LerpWindow(engine::Handle<engine::RectTransform> window, bool open) {
    const char* question = GameSettings::EnglishElsePortuguese() ? kRepeatQuestionEnglish : kRepeatQuestionPortuguese;
    co_await RepeatWindow::Lerp(window, repeatLabel, question, open, RepeatWindow::Growth::Eased);
}

// ---- the hand ----

bool Tutorial::HandShown() const {
    const engine::Animator* hand = Hand();
    return hand != nullptr && hand->gameObject().ActiveInHierarchy();
}

// Falls back to the field's hand when the scene has no hand over the screens.
engine::Animator* Tutorial::Hand() const {
    return handOverScreens && screenHandCursor ? screenHandCursor.Get() : handCursor.Get();
}

void Tutorial::UseHandOverScreens(bool over) {
    if (over == handOverScreens) return;
    // Hand() depends on handOverScreens, so the old hand is read and hidden before the switch, and
    // the new one is shown after it at the same point.
    const bool shown = HandShown();
    if (engine::Animator* hand = Hand()) hand->gameObject().SetActive(false);
    handOverScreens = over;
    if (shown) ShowHandCursor(true, handPosition);
}

void Tutorial::ShowHandCursor(bool setActive, engine::Vec2 position) {
    handPosition = position;
    if (engine::Animator* hand = Hand()) {
        // Placed before it is activated, so the hand does not appear at its old spot.
        ScreenHand::Place(*hand, position);
        hand->gameObject().SetActive(setActive);
    }
    // Only a visible change is traced: hiding a hidden hand adds no event even at a new position,
    // while showing it at a new point does.
    if (setActive == tracedShown && (!setActive || position == tracedPosition)) return;
    tracedShown = setActive;
    tracedPosition = position;
    engine::Trace::Event("hand", {{"x", position.x}, {"y", position.y}, {"shown", setActive}});
}

Sequence Tutorial::LerpHandCursor(engine::Vec2 finalPos) {
    handCursorLerp = true;
    // Kept aside because PlaceHand overwrites handPosition during the drag, and each pass begins
    // again from here.
    const engine::Vec2 start = handPosition;
    engine::Trace::Event(
        "hand", {{"x", start.x}, {"y", start.y}, {"shown", HandShown()}, {"toX", finalPos.x}, {"toY", finalPos.y}});
    for (;;) {
        // Clearing handCursorLerp is noticed here, once the drag under way has finished; hiding
        // the hand also breaks off the drag itself.
        if (!HandShown() || !handCursorLerp) {
            handCursorLerp = false;
            FireTrigger(Hand(), HandCursorRig::kBounce);
            co_return;
        }
        PlaceHand(start);
        FireTrigger(Hand(), HandCursorRig::kPress);
        co_await WaitSeconds{0.6f};
        for (float t = 0; HandShown() && t < 1;) {
            // t is both the seconds passed and the fraction of the way, so a drag lasts one
            // second: at t = 0.25 the hand is a quarter along.
            t += engine::Time::DeltaTime();
            PlaceHand(engine::Mathf::Lerp(start, finalPos, t));
            co_await NextFrame();
        }
        FireTrigger(Hand(), HandCursorRig::kRelease);
        // The pause between passes is skipped once the loop has been told to end.
        if (handCursorLerp) co_await WaitSeconds{0.6f};
    }
}

void Tutorial::PlaceHand(engine::Vec2 at) {
    handPosition = at;
    if (engine::Animator* hand = Hand()) ScreenHand::Place(*hand, at);
}

void Tutorial::BringInCancelButton() const {
    if (CancelButton* cancel = UIManager::cancelButton.Get()) FireTrigger(cancel->myAnimator, CancelButtonRig::kStart);
}

void Tutorial::StartHandDemonstration(engine::Vec2 from, engine::Vec2 to) {
    // Stopped before the hand moves, or the old demonstration would pull it back to its own path
    // on the next frame. The hand must then be shown before the new one starts, since
    // LerpHandCursor takes its start from handPosition and ends at once on a hidden hand.
    StopSequence(handDemonstration);
    ShowHandCursor(true, from);
    handDemonstration = StartSequence(LerpHandCursor(to));
}

// An empty handle or a rig without this trigger is passed over, so callers need not check either.
void Tutorial::FireTrigger(const engine::Handle<engine::Animator>& animator, const char* trigger) const {
    engine::Animator* a = animator.Get();
    if (a != nullptr && a->HasParameter(trigger)) a->SetTrigger(trigger);
}

void Tutorial::Show(const engine::Handle<engine::GameObject>& object, bool shown) const {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// ---- the crystal award ----

Sequence Tutorial::GetCrystal() {
    // The day is complete; its win waits for the crystal a wizard left. The crystal's own flight
    // into the cave starts the win; until it is picked up the hand shows where it lies.
    TraceStage(StageName(Stage::GetCrystal), "start");
    co_await engine::WaitSeconds{kCrystalLookDelay};
    CrystalObject* crystal = nullptr;
    for (;;) {
        engine::Scene* scene = engine::Scene::Current();
        crystal = scene != nullptr ? scene->FindObjectOfType<CrystalObject>() : nullptr;
        // A lost day ends the search, which would otherwise go on for as long as no crystal turned
        // up.
        if (crystal != nullptr || DayLost()) break;
        // Searches the scene once every four frames instead of every frame.
        for (int i = 0; i < kCrystalLookFrames; ++i) co_await NextFrame();
    }
    // No frame passes between finding the crystal and this use, so the plain pointer is still
    // good. After a lost day it may be null, and a crystal already picked up needs no hand.
    if (crystal != nullptr && !crystal->picked) ShowHandCursor(true, crystal->transform().Position().XY());
    TraceStage(StageName(Stage::GetCrystal), "end");
}

}  // namespace kivalor
