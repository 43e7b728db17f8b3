// The scripted stages' driver and the first day's lesson: which days run a stage or offer it again,
// the repeat window's two answers (and a "no" that comes before the opening has ended), a crystal
// award day waiting for its crystal, and the lessons waiting for what they asked of the player.
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "content/Days.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "field/CancelButton.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "field/MascotBehavior.h"
#include "field/MeatDrop.h"
#include "field/PointManager.h"
#include "field/UIManager.h"
#include "progression/CrystalManagerUI.h"
#include "progression/Notebook.h"
#include "battle/NightTransition.h"
#include "enemies/Enemy_Rogue.h"
#include "story/Tutorial.h"

namespace kivalor::testing {
namespace {

using Stage = Tutorial::Stage;

TEST(TutorialDispatch, EachDayRunsItsStageOffersItAgainOrLeavesTheDayAlone) {
    struct Case {
        int day;
        int tutorialDone;
        bool isOn;
        Stage stage;
        bool window;
        bool waitForCrystal;
        bool night;
    };
    const Case cases[] = {
        {1, -1, true, Stage::Level1, false, false, false},
        {1, 0, true, Stage::Level1, false, false, false},
        {1, 1, true, Stage::None, true, false, false},
        {1, 30, true, Stage::None, true, false, false},
        {4, -1, true, Stage::Level4, false, false, false},
        {4, 3, true, Stage::Level4, false, false, false},
        {4, 4, true, Stage::None, true, false, false},
        {4, 30, true, Stage::None, true, false, false},
        {12, -1, true, Stage::RogueIntro, false, false, false},
        {12, 11, true, Stage::RogueIntro, false, false, false},
        {12, 12, true, Stage::None, true, false, false},
        {12, 30, true, Stage::None, true, false, false},
        {18, -1, false, Stage::None, false, true, false},
        {18, 17, false, Stage::None, false, true, false},
        {18, 30, false, Stage::None, false, true, false},
        {19, -1, true, Stage::CrystalTutorial, false, false, false},
        {19, 18, true, Stage::CrystalTutorial, false, false, false},
        {19, 19, true, Stage::None, true, false, false},
        {19, 30, true, Stage::None, true, false, false},
        {22, 21, false, Stage::None, false, true, false},
        {26, 30, false, Stage::None, false, true, false},
        // The last stage runs unless exactly the last day's lesson was seen; the night falls either way.
        {30, -1, true, Stage::LastStage, false, false, true},
        {30, 29, true, Stage::LastStage, false, false, true},
        {30, 30, true, Stage::None, true, false, true},
        {31, -1, true, Stage::Ending, false, false, false},
        {31, 30, true, Stage::Ending, false, false, false},
        {7, -1, false, Stage::None, false, false, false},
        {7, 6, false, Stage::None, false, false, false},
        {7, 30, false, Stage::None, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + ", tutorialDone " + std::to_string(c.tutorialDone));
        const Tutorial::Dispatch d = Tutorial::Decide(c.day, c.tutorialDone);
        EXPECT_EQ(d.isOn, c.isOn);
        EXPECT_EQ(Tutorial::StageName(d.stage), Tutorial::StageName(c.stage));
        EXPECT_EQ(d.repeatWindow, c.window);
        EXPECT_EQ(d.waitForCrystal, c.waitForCrystal);
        EXPECT_EQ(d.nightAtOnce, c.night);
        if (c.window) {
            EXPECT_NE(Tutorial::Replay(c.day), Stage::None) << "a window offers a stage to repeat";
        }
    }
}

TEST_F(TutorialTest, TheRepeatWindowAsksInThePlayersLanguageAndOpensToItsFullSizeInHalfASecond) {
    struct Case {
        int language;
        const char* question;
    };
    const Case cases[] = {{GameSettings::kEnglish, "Do you want to repeat\n this scene?"},
                          {GameSettings::kPortuguese, "Quer repetir\nesta cena?"},
                          {3, "Quer repetir\nesta cena?"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        GameSettings::SetGameLanguage(c.language);
        LoadDay1(1);
        EXPECT_TRUE(Tutorial::isOn) << "the question holds the day's start";
        EXPECT_EQ(Count("stage"), 0u);
        EXPECT_EQ(Driver().repeatLabel->text, c.question);
        engine.Run(31);
        EXPECT_EQ(Window().Size().x, 840.0f);
        EXPECT_EQ(Window().Size().y, 630.0f);
    }
}

TEST_F(TutorialTest, NoStartsTheDayOnceWhenItComesBeforeOrAfterTheOpening_YesPlaysTheLesson) {
    struct Case {
        const char* what;
        double answerAt;  // seconds after the scene starts (the opening lasts about 3)
        bool repeat;
    };
    const Case cases[] = {{"no during the opening", 0.6, false}, {"no after the opening", 4, false}, {"yes", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Trace::ClearCaptured();
        LoadDay1(1);
        RunSeconds(c.answerAt);
        Answer(c.repeat);
        Answer(!c.repeat);  // a second press while the window closes changes nothing
        RunSeconds(1.2);
        EXPECT_FALSE(Window().gameObject().ActiveSelf()) << "closed";
        EXPECT_EQ(Window().Size().x, 0.0f);
        if (c.repeat) {
            EXPECT_TRUE(Tutorial::isOn);
            EXPECT_EQ(Stages(), std::vector<std::string>{"Level1_Tutorial start"});
            RunSeconds(5);
            EXPECT_FALSE(Status().DayStarted()) << "the lesson starts the clock itself, later";
            continue;
        }
        EXPECT_FALSE(Tutorial::isOn);
        EXPECT_TRUE(Stages().empty());
        RunSeconds(4);  // past the opening in every case
        ASSERT_TRUE(Status().DayStarted());
        EXPECT_EQ(UIManager::cancelButton->myAnimator->CurrentStateName(), "idle") << "the whole bar came in";
        const float left = Status().timeLeft;
        RunSeconds(5);
        EXPECT_NEAR(left - Status().timeLeft, 5.0f, 0.05f) << "one clock, not two";
        ASSERT_TRUE(RunUntil([] { return Count("spawn") >= 1; }, 30));
        RunSeconds(20);
        std::vector<TraceEvent> waves = Events("wave");
        ASSERT_FALSE(waves.empty());
        EXPECT_EQ(waves.front().Int("index"), 0);
        EXPECT_TRUE(waves.size() < 2 || waves[1].Int("index") == 1) << "one schedule: wave 0 is sent once";
    }
}

// An award day without its wizard never gets the crystal its win waits for: the award looks for it
// and the day stays open, with no stage holding it.
TEST_F(TutorialTest, ACrystalDayWaitsForItsCrystal) {
    GameSettings::SetTutorialDone(-1);
    Load(Day({}, 1), 18);
    engine.Step();
    EXPECT_FALSE(Tutorial::isOn);
    EXPECT_TRUE(Tutorial::waitForCrystal);
    EXPECT_FALSE(RunUntil([] { return Count("win") == 1; }, 20)) << "the award waits for its crystal";
    EXPECT_EQ(Stages(), std::vector<std::string>{"GetCrystal start"});
}

TEST_F(TutorialTest, Day4sLessonOpensTheNotebooksFirstPagesBesideItsButtonThenStartsTheDay) {
    struct Case {
        int storedIndex;
        int indexAfter;
    };
    // Pages already open stay as they are, but the button blinks either way.
    const Case cases[] = {{-1, 5}, {3, 5}, {5, 5}, {9, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedIndex);
        engine::Trace::ClearCaptured();
        GameSettings::SetNotebookIndex(c.storedIndex);
        GameSettings::SetTutorialDone(3);
        Notebook::newInfo = false;
        DayData day4 = Day({Wave({Enemy(30, kStill)})}, 1);
        day4.day = 4;
        Load(day4, 4);
        engine.Step();
        EXPECT_TRUE(Tutorial::isOn);
        const engine::Vec2 button = Notebook::instance->ButtonPosition().XY();
        bool besideTheButton = false;
        ASSERT_TRUE(RunListening(
            [&] {
                if (Notebook::newInfo && MascotBehavior::instance &&
                    (MascotBehavior::instance->transform().Position().XY() - button).Length() < 0.01f)
                    besideTheButton = true;
                return !Driver().StageRunning() && Count("stage") == 2;
            },
            40));
        EXPECT_TRUE(besideTheButton) << "the mascot waits at the book's button while it tells of it";
        EXPECT_EQ(GameSettings::NotebookIndex(), c.indexAfter);
        EXPECT_TRUE(Notebook::newInfo);
        EXPECT_EQ(GameSettings::TutorialDone(), 4);
        EXPECT_FALSE(Tutorial::isOn);
        std::vector<std::string> dialogues;
        for (const TraceEvent& e : Events("dialogue")) dialogues.push_back(e.Field("id"));
        EXPECT_EQ(dialogues, (std::vector<std::string>{"lesson.day4_0", "lesson.day4_1", "lesson.day4_2"}));
        RunSeconds(1);
        EXPECT_TRUE(Status().DayStarted());
    }
}

TEST_F(TutorialTest, TheLessonGoesOnOnlyWhenThePlayerHasDoneWhatItAsked) {
    LoadDay1(-1);
    EXPECT_EQ(Stages(), std::vector<std::string>{"Level1_Tutorial start"});
    engine::GameObject& squares = *Driver().tutoGrid;
    ASSERT_TRUE(RunListening([&] { return squares.ActiveSelf(); }, 40)) << "the glowing squares";
    EXPECT_EQ(PointManager::instance->currentPoints, Days::Get(1)->startingMeat - 100);

    // The first Ruby: a square off the glowing row is refused, one on it is taken.
    for (engine::Vec2 wrong : {engine::Vec2{7, 3}, engine::Vec2{2, 2}, engine::Vec2{2, 4}}) {
        Click(wrong);
        RunSeconds(0.5);
        EXPECT_EQ(Count("egg"), 0u) << wrong.x << ", " << wrong.y;
        EXPECT_TRUE(squares.ActiveSelf());
    }
    Click({2, 3});
    RunSeconds(0.2);
    ASSERT_EQ(Count("egg"), 1u);
    EXPECT_EQ(Events("egg").front().Int("x"), 2);
    EXPECT_EQ(Events("egg").front().Int("y"), 3);
    EXPECT_FALSE(squares.ActiveSelf());

    // The first soldier falls; the hand shows its meat, and the lesson waits for the tap.
    ASSERT_TRUE(RunListening([] { return Tutorial::instance->HandShown(); }, 60)) << "the hand on the meat";
    const engine::Vec2 meat = Driver().HandPosition();
    RunSeconds(10);
    EXPECT_TRUE(Driver().HandShown());
    EXPECT_EQ(Count("wave"), 1u) << "the next wave waits for the meat";
    Click(meat);
    ASSERT_TRUE(RunUntil([] { return Count("wave") == 2; }, 3)) << "tapped: wave 1 is announced";
    EXPECT_FALSE(Driver().HandShown());

    // Wave 1's soldier waits at the edge of its alarmed lane until the Ruby has been dragged there.
    ASSERT_TRUE(RunListening([] { return Tutorial::stopSpawnTimer && Tutorial::instance->HandShown(); }, 30));
    RunListening([] { return Tutorial::instance->handCursorLerp; }, 5);
    RunSeconds(15);
    EXPECT_EQ(Count("spawn"), 1u) << "held while the Ruby stands on the wrong lane";
    Drag({2, 3}, {3, 2});
    RunSeconds(3);
    EXPECT_TRUE(Tutorial::stopSpawnTimer) << "lane 2 is not the alarmed lane";
    EXPECT_EQ(Count("spawn"), 1u);
    const TraceEvent demo = Events("hand").back();
    EXPECT_EQ(demo.Field("x") + " " + demo.Field("y") + " " + demo.Field("toY"), "3.0 2.0 1.0")
        << "the demonstration starts again from where the Ruby stands";
    Drag({3, 2}, {2, 1});
    ASSERT_TRUE(RunUntil([] { return !Tutorial::stopSpawnTimer; }, 5)) << "on the alarmed lane";
    EXPECT_FALSE(Driver().HandShown());
    ASSERT_TRUE(RunUntil([] { return Count("spawn") == 2; }, 10));
    EXPECT_EQ(Events("spawn").back().Int("lane"), 1);
}

}  // namespace
}  // namespace kivalor::testing

namespace kivalor::testing {
namespace {

Enemy_Rogue* FindRogue() { return engine::Scene::Current()->FindObjectOfType<Enemy_Rogue>(); }

// The twelfth day's lesson, found in time and not: night falls, one rogue comes on row 4 and no other
// enemy while the lesson runs; the talk differs, the hand shows only when the player missed it; the
// found rogue runs off the field and the night's waves start.
TEST_F(TutorialTest, Day12sLessonBringsOneRogueInByNightAndWaitsForThePlayerToFindIt) {
    struct Case {
        const char* what;
        bool tapInTime;
        std::vector<std::string> dialogues;
        bool handShown;
    };
    const Case cases[] = {
        {"found in time", true, {"lesson.day12_0", "lesson.day12_1", "lesson.day12_2", "lesson.day12_5"}, false},
        {"missed", false,
         {"lesson.day12_0", "lesson.day12_1", "lesson.day12_3", "lesson.day12_4", "lesson.day12_5"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Trace::ClearCaptured();
        GameSettings::SetTutorialDone(11);
        DayData day12 = Day({Wave({Enemy(1, kStill)})}, 1, 0);
        day12.day = 12;
        Load(day12, 12);
        engine.Step();
        ASSERT_TRUE(Tutorial::isOn);
        ASSERT_TRUE(RunListening([] { return FindRogue() != nullptr; }, 30));
        Enemy_Rogue* rogue = FindRogue();
        EXPECT_TRUE(NightTransition::instance->isNight);
        EXPECT_TRUE(rogue->isHidden);
        EXPECT_FLOAT_EQ(rogue->transform().Position().y, 4);
        bool handSeen = false;
        ASSERT_TRUE(RunListening(
            [&] {
                Enemy_Rogue* r = FindRogue();
                if (r != nullptr && r->isHidden && DialogueSystem::isClosed) {
                    // In time: as soon as the mascot has said to look for it.
                    const bool askedToFind = Driver().HandShown() || (c.tapInTime && Count("dialogue") >= 2);
                    if (askedToFind) {
                        handSeen = handSeen || Driver().HandShown();
                        if (Driver().HandShown()) {
                            EXPECT_NEAR(Driver().HandPosition().x, r->transform().Position().x + 0.1f, 0.02f);
                        }
                        Click(r->transform().Position().XY());
                    }
                }
                EXPECT_EQ(Count("spawn"), 1u) << "no other enemy while the lesson runs";
                return Count("stage") == 2;
            },
            60));
        EXPECT_EQ(handSeen, c.handShown);
        std::vector<std::string> dialogues;
        for (const TraceEvent& e : Events("dialogue")) dialogues.push_back(e.Field("id"));
        EXPECT_EQ(dialogues, c.dialogues);
        EXPECT_EQ(FindRogue(), nullptr) << "it ran off the field";
        EXPECT_EQ(Events("rogue_reveal").size(), 1u);
        EXPECT_EQ(Events("rogue_reveal").front().Field("how"), "tap");
        EXPECT_EQ(GameSettings::TutorialDone(), 12);
        EXPECT_GE(GameSettings::NotebookIndex(), 10) << "the rogue's page is open";
        EXPECT_FALSE(Tutorial::isOn);
        EXPECT_TRUE(NightTransition::instance->isNight) << "the whole day is a night";
        EXPECT_TRUE(RunUntil([] { return Count("spawn") == 2; }, 20)) << "then the night's waves come";
    }
}

}  // namespace
}  // namespace kivalor::testing

namespace kivalor::testing {
namespace {

// The nineteenth day's lesson for a player who has not seen it: the crystal screen comes up with its
// confirmation hidden, the hand (over the panel, never the field's under it) shows the crystal, the
// bar and the colours, and only once the last word is said can the screen be confirmed, which starts
// the day. A player who has seen it is asked first; "no" gives the screen at once, confirmation shown.
TEST_F(TutorialTest, Day19sLessonExplainsTheCrystalScreenAndHidesItsConfirmationUntilTheEnd) {
    struct Case {
        const char* what;
        int tutorialDone;
        bool lesson;
    };
    const Case cases[] = {{"a fresh player", -1, true}, {"day 18 seen", 18, true}, {"the lesson seen", 19, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Trace::ClearCaptured();
        GameSettings::SetTutorialDone(c.tutorialDone);
        DayData day19 = Day({Wave({Enemy(30, kStill)})}, 1);
        day19.day = 19;
        Load(day19, 19);
        engine.Step();
        ASSERT_TRUE(Tutorial::isOn);
        EXPECT_EQ(DialogueSystem::instance->dialogueWindow->anchoredPosition, (engine::Vec2{-50, -800}));
        CrystalManagerUI& screen = *CrystalManagerUI::instance;
        engine::GameObject& ok = *screen.playControl;
        if (!c.lesson) {
            EXPECT_TRUE(Driver().RepeatWindowOpen());
            RunSeconds(1);
            Answer(false);
            ASSERT_TRUE(RunUntil([&] { return screen.PanelUp(); }, 6));
            EXPECT_TRUE(ok.ActiveInHierarchy());
            EXPECT_FALSE(Tutorial::isOn);
            EXPECT_TRUE(Stages().empty());
            continue;
        }
        bool okDuringLesson = false;
        bool handOverPanel = false;
        bool fieldHand = false;
        ASSERT_TRUE(RunListening(
            [&] {
                okDuringLesson = okDuringLesson || (Driver().StageRunning() && ok.ActiveInHierarchy());
                handOverPanel = handOverPanel || Driver().screenHandCursor->gameObject().ActiveInHierarchy();
                fieldHand = fieldHand || Driver().handCursor->gameObject().ActiveInHierarchy();
                return !Driver().StageRunning() && Count("stage") == 2;
            },
            40));
        EXPECT_FALSE(okDuringLesson) << "the confirmation waits for the last word";
        EXPECT_TRUE(handOverPanel);
        EXPECT_FALSE(fieldHand) << "the field's hand would be hidden under the panel";
        std::vector<std::string> dialogues, steps;
        for (const TraceEvent& e : Events("dialogue")) dialogues.push_back(e.Field("id"));
        for (const TraceEvent& e : Events("crystal_lesson")) steps.push_back(e.Field("step"));
        EXPECT_EQ(dialogues, (std::vector<std::string>{"lesson.day19_0", "lesson.day19_1", "lesson.day19_2",
                                                       "lesson.day19_3", "lesson.day19_4"}));
        EXPECT_EQ(steps, (std::vector<std::string>{"screen", "crystal", "buttons", "colours", "confirm"}));
        EXPECT_TRUE(ok.ActiveInHierarchy());
        EXPECT_FALSE(Driver().HandShown());
        EXPECT_FALSE(Tutorial::isOn);
        EXPECT_EQ(GameSettings::TutorialDone(), 19);
        RunSeconds(3);
        EXPECT_FALSE(Status().DayStarted()) << "the screen waits for the player";
        ClickScreen(ok.GetComponent<engine::Button>()->ScreenCenter());
        EXPECT_TRUE(Status().DayStarted());
        EXPECT_FALSE(CrystalManagerUI::open);
    }
}

}  // namespace
}  // namespace kivalor::testing
