#pragma once
// The driver of the scripted stages. When a battle scene is created it decides by the day whether a
// stage takes the day over (the first day's lesson, and the stages of days 4, 12, 19, 30 and the
// ending); a stage already seen is offered again in a small window. While a stage has control,
// `isOn` keeps the day's own start (time bar, waves, button bar, grid) from running by itself, and
// `stopSpawnTimer` holds the alarms and spawns. Its tools: the repeat window, the pointing hand that
// shows the player what to press or drag, the highlighted square of the first placement, and the
// cover that keeps the field out of reach while the mascot talks.
//
// The first day's lesson is in TutorialLesson1.cpp, the fourth day's in TutorialLesson4.cpp, the
// twelfth day's rogue in TutorialRogueIntro.cpp, the crystal screen's in TutorialCrystal.cpp, the
// last day's in TutorialLastStage.cpp and the ending in TutorialEnding.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "story/DialogueObject.h"
#include "story/RepeatWindow.h"

namespace kivalor {

class Defender;
class MeatDrop;

class Tutorial : public engine::Component {
public:
    static constexpr engine::Vec2 kRepeatWindowSize = RepeatWindow::kSize;
    static constexpr const char* kRepeatQuestionEnglish = "Do you want to repeat\n this scene?";
    static constexpr const char* kRepeatQuestionPortuguese = "Quer repetir\nesta cena?";
    // The repeat window's two controls, by object name (scripted input presses them by it).
    static constexpr const char* kRepeatYesButton = RepeatWindow::kYesButton;
    static constexpr const char* kRepeatNoButton = RepeatWindow::kNoButton;
    static constexpr int kFirstCrystalDay = 19;
    static constexpr int kLastStageDay = 30;
    static constexpr int kEndingDay = 31;

    // The scripted stages, by the names the trace gives them.
    enum class Stage {
        None,
        Level1,
        Level4,
        RogueIntro,
        CrystalTutorial,
        LastStage,
        LastStageNoCutscene,
        Ending,
        GetCrystal
    };
    static std::string_view StageName(Stage stage);

    // What the creation of a day's driver decides, from the day and the stored tutorialDone.
    struct Dispatch {
        bool isOn = false;
        Stage stage = Stage::None;  // runs at once
        bool repeatWindow = false;  // asks first; "yes" runs `Replay(day)`
        bool waitForCrystal = false;
        bool nightAtOnce = false;  // the last stage's day falls to night before anything
    };
    static Dispatch Decide(int day, int tutorialDone);
    // The stage a "yes" in the repeat window plays again on a day (None where none is offered).
    static Stage Replay(int day);

    static inline engine::Handle<Tutorial> instance;
    // A scripted stage has control of the day.
    static inline bool isOn = false;
    // The scripted stage holds the lane alarms and the spawns.
    static inline bool stopSpawnTimer = false;
    // A dropped crystal still waits to be picked up before the day can be won.
    static inline bool waitForCrystal = false;
    // The award's wait: how long after the day's end it looks for the crystal, and how often.
    static constexpr float kCrystalLookDelay = 2;
    static constexpr int kCrystalLookFrames = 4;

    // ---- scene values ----
    engine::Handle<engine::Animator> handCursor;  // the pointing hand's rig, on the hand's root
    engine::Handle<engine::RectTransform> repeatWindow;
    engine::Handle<engine::Label> repeatLabel;
    engine::Handle<engine::GameObject> blockScreen;  // the dialogue box's cover of the field
    engine::Handle<engine::GameObject> tutoGrid;     // the highlighted squares of the first placement
    engine::Handle<engine::GameObject> timeBar;
    engine::Handle<engine::Animator> rubyButton;
    engine::Handle<engine::Animator> plantButton;
    engine::Handle<engine::GameObject> checkerBoard;
    // The day's conversations, in the order its stage opens them.
    std::vector<DialogueObject> dialogue;
    // The twelfth day's: the rogue it brings in, and what the mascot says about it.
    engine::Prefab roguePrefab;
    std::vector<DialogueObject> rogueIntroDialogue;
    // The nineteenth day's: what the mascot says of the crystal screen, and the screen's confirmation,
    // hidden until the lesson hands the screen over.
    std::vector<DialogueObject> crystalDialogue;
    engine::Handle<engine::GameObject> crystalOkButton;
    // The same hand drawn over the screens' panels (the crystal screen's lesson points into one).
    engine::Handle<engine::Animator> screenHandCursor;
    // The ending's: the dragon queen (her rig on her root, hidden until she leaves the cave) and the
    // four dragons that walk out to their places.
    engine::Handle<engine::Animator> queen;
    std::vector<engine::Handle<Defender>> defenders;

    // ---- state ----
    int currentLevel = 0;
    bool handCursorLerp = false;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The repeat window's two controls: plays the stage again, or starts the day without it.
    void RepeatTutorial(bool repeat);
    // Opens or closes a window of the repeat window's size (real time).
    engine::Sequence LerpWindow(engine::Handle<engine::RectTransform> window, bool open);
    // Puts the hand at a world position and shows or hides it.
    void ShowHandCursor(bool setActive, engine::Vec2 position);
    // Loops a drag demonstration from where the hand is to finalPos, until the hand is hidden or
    // handCursorLerp is cleared.
    engine::Sequence LerpHandCursor(engine::Vec2 finalPos);
    // Shows the hand at `from` and starts its drag demonstration to `to`, ending one still running.
    void StartHandDemonstration(engine::Vec2 from, engine::Vec2 to);
    // At the end of a crystal award's day: the crystal is picked up, then the day is won.
    engine::Sequence GetCrystal();
    // The ending's queen: out of the cave, growing from its depth to its mouth in half a second; then
    // over to a point in half a second, turning to face her way, at `scale`, facing facingAtEnd at
    // the end (-1 right, 1 left) and looking at the player.
    engine::Sequence QueenOutOfCave();
    engine::Sequence LerpQueen(engine::Vec2 finalPos, float scale, float facingAtEnd);

    // The hand as the player sees it: shown, and the world point its fingertip is on.
    bool HandShown() const;
    engine::Vec2 HandPosition() const { return handPosition; }
    bool StageRunning() const { return stageRunning; }
    Stage RunningStage() const { return stageRunning ? runningStage : Stage::None; }
    bool RepeatWindowOpen() const { return repeatAsked && !answered; }

private:
    engine::Sequence RunStage(Stage stage);
    engine::Sequence StageBody(Stage stage);
    engine::Sequence Level1_Tutorial();
    engine::Sequence Level4_Tutorial();
    engine::Sequence RogueIntro();
    engine::Sequence CrystalTutorial();
    engine::Sequence LastStage();
    engine::Sequence LastStageNoCutscene();
    engine::Sequence Ending();
    // The last day's: the far-off dragon starts moving; the crystal screen is opened and waited for.
    void WakeBackgroundDragon() const;
    engine::Sequence CrystalScreenUntilConfirmed();
    // The day's own start after a stage or a "no": the bar, the buttons, the clock and the waves
    // (from day 19 the crystal screen, whose confirmation starts the day).
    void StartNormalDay();
    void StartStage(Stage stage);

    // ---- the lesson's helpers ----
    // Conversation `index` of the day's list (or of `list`), waited for.
    engine::Sequence Say(int index, const std::vector<DialogueObject>& list);
    engine::Sequence Say(int index) { return Say(index, dialogue); }
    engine::SequenceHandle Fly(engine::Vec2 to, float scale, float facing, bool lookPlayer);
    void SetLookPlayer(bool look) const;
    void Celebrate();
    engine::Sequence CelebrateAndWait();
    engine::Sequence PointAtMeatUntilPicked(MeatDrop& drop);
    void FireTrigger(const engine::Handle<engine::Animator>& animator, const char* trigger) const;
    void BringInCancelButton() const;
    // Moves the shown hand along (a demonstration, a moving target) without a trace event a frame.
    void PlaceHand(engine::Vec2 at);
    void Show(const engine::Handle<engine::GameObject>& object, bool shown) const;
    // The hand in use: the one over the screens while a lesson points into a panel, else the field's.
    engine::Animator* Hand() const;
    void UseHandOverScreens(bool over);
    static Defender* FirstDefender();
    static MeatDrop* FirstMeatDrop();
    bool DayLost() const;

    engine::Vec2 handPosition;
    bool handOverScreens = false;
    bool tracedShown = false;
    engine::Vec2 tracedPosition{-1000, -1000};
    bool repeatAsked = false;
    bool answered = false;
    bool stageRunning = false;
    Stage runningStage = Stage::None;
    engine::SequenceHandle stageHandle;
    engine::SequenceHandle windowLerp;
    engine::SequenceHandle handDemonstration;
};

}  // namespace kivalor
