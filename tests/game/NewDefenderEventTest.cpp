// The new-defender scene: which cut-scene each day leads to (and which the campaign never routes to),
// the repeat window's growth, and the scene itself: a first visit plays at once and ends on the
// next day with the lessons' count raised; a visit already seen asks in a window that is full in a
// quarter of a second, where "no" goes on without changing anything stored and "yes" plays it.
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/LevelLoader.h"
#include "combat/HealthControl.h"
#include "content/Scenes.h"
#include "dragons/Defender_Emerald.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SortingGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "field/DragonRigs.h"
#include "field/Egg.h"
#include "field/MascotBehavior.h"
#include "field/FieldGeometry.h"
#include "progression/NewDefenderEvent.h"
#include "story/RepeatWindow.h"

namespace kivalor::testing {
namespace {

using Variant = NewDefenderEvent::Variant;

// Runs the chooser alone, with no scene loaded, through one table. The key is the scene to go on
// to, so the cut-scene after day 3 is asked for with 4. The same table fixes the egg type and the
// notebook slot, which the chooser's caller derives from the variant and not from the day.
TEST(NewDefenderChoice, EachDayLeadsToItsCutScene_AnyOtherDayToTheEmeralds) {
    struct Case {
        int next;
        Variant variant;
        int eggType;
        // Slot 0 stands in the Emerald's rows as well as in the crystal introduction's. In the
        // Emerald's own scene, tested below, it leaves a stored notebook index of -1 as it was.
        int notebookSlot;
    };
    // Both neighbours of each special value are listed (3 and 5 around 4, 6 and 8 around 7, 18 and
    // 20 around 19), so a comparison that took in a range instead of the single value would fail
    // here.
    const Case cases[] = {
        // The campaign's own routes: after days 3, 6, 9, 14 and 18.
        {4, Variant::Emerald, Egg::Emerald, 0},
        {7, Variant::Crystal, Egg::Crystal, 7},
        {10, Variant::Tornado, Egg::Tornado, 9},
        {15, Variant::Topaz, Egg::Topaz, 12},
        {19, Variant::CrystalTutorial, -1, 0},
        // Any other value below 8 ...
        {-1, Variant::Emerald, Egg::Emerald, 0},
        {0, Variant::Emerald, Egg::Emerald, 0},
        {1, Variant::Emerald, Egg::Emerald, 0},
        {3, Variant::Emerald, Egg::Emerald, 0},
        {5, Variant::Emerald, Egg::Emerald, 0},
        {6, Variant::Emerald, Egg::Emerald, 0},
        // ... and from 8 up, other than 10, 15 and 19.
        {8, Variant::Emerald, Egg::Emerald, 0},
        {9, Variant::Emerald, Egg::Emerald, 0},
        {11, Variant::Emerald, Egg::Emerald, 0},
        {14, Variant::Emerald, Egg::Emerald, 0},
        {16, Variant::Emerald, Egg::Emerald, 0},
        {18, Variant::Emerald, Egg::Emerald, 0},
        {20, Variant::Emerald, Egg::Emerald, 0},
        {30, Variant::Emerald, Egg::Emerald, 0},
        {32, Variant::Emerald, Egg::Emerald, 0},
        {1000, Variant::Emerald, Egg::Emerald, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("newDefenderNextScene " + std::to_string(c.next));
        const Variant v = NewDefenderEvent::ChooseVariant(c.next);
        EXPECT_EQ(NewDefenderEvent::VariantName(v), NewDefenderEvent::VariantName(c.variant));
        EXPECT_EQ(NewDefenderEvent::EggTypeOf(v), c.eggType);
        EXPECT_EQ(NewDefenderEvent::NotebookSlotOf(v), c.notebookSlot);
    }
    // Every variant is made: none falls back on the scene's caption.
    for (Variant v : {Variant::Emerald, Variant::Crystal, Variant::Tornado, Variant::Topaz, Variant::CrystalTutorial})
        EXPECT_TRUE(NewDefenderEvent::IsBuilt(v)) << NewDefenderEvent::VariantName(v);
}

// Quick grows in proportion to time and is held at 1 from a quarter of a second on: 0.125 s gives
// 0.5, and 0.9 s still gives 1. Eased takes half a second and starts slowly: halfway, at 0.25 s,
// it has reached only about 0.207 where a straight line would give 0.5.
TEST(RepeatWindowGrowth, TheCutScenesIsFullInAQuarterSecond_TheLessonsHalfWayThroughOne) {
    struct Case {
        RepeatWindow::Growth growth;
        float t;
        float fraction;
    };
    const Case cases[] = {
        {RepeatWindow::Growth::Quick, 0, 0},        {RepeatWindow::Growth::Quick, 0.125f, 0.5f},
        {RepeatWindow::Growth::Quick, 0.25f, 1},    {RepeatWindow::Growth::Quick, 0.9f, 1},
        {RepeatWindow::Growth::Eased, 0, 0},        {RepeatWindow::Growth::Eased, 0.25f, 0.20703125f},
        {RepeatWindow::Growth::Eased, 0.5f, 1},     {RepeatWindow::Growth::Eased, 1, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(RepeatWindow::Fraction(c.growth, c.t), c.fraction, 1e-5f) << c.t;
    // The brightness rises to full at 2 and is held there: 1 gives half, and 5 gives no more than
    // 2 does.
    EXPECT_FLOAT_EQ(NewDefenderEvent::Brightness(1), 0.5f);
    EXPECT_FLOAT_EQ(NewDefenderEvent::Brightness(2), 1);
    EXPECT_FLOAT_EQ(NewDefenderEvent::Brightness(5), 1);
}

// Loads the cut-scene with a chosen store, answers its window through the pointer and reads what
// happened from the captured trace. Set the notebook index and the language before LoadScene,
// which stores only the other progress and then runs the scene's first frame.
class NewDefenderTest : public BattleFixture {
protected:
    static constexpr int kScene = 32;
    void SetUp() override {
        BattleFixture::SetUp();
        // Answer presses at a button's centre on the screen, so the screen's size is fixed before
        // a scene is loaded.
        engine::Screen::SetSize(1280, 720);
        RegisterScenes();
    }
    void TearDown() override {
        // The route is a static that outlives the scene and the engine; left alone, it would carry
        // over into the next test.
        LevelLoader::newDefenderNextScene = 0;
        BattleFixture::TearDown();
    }
    // Here next is where the cut-scene leads, not the scene loaded, which is kScene. In these
    // tests a tutorialDone below levelDone is a first visit, as with 3 and 1, and an equal one, 3
    // and 3, is a scene already seen.
    void LoadScene(int next, int levelDone, int tutorialDone) {
        GameSettings::SetLevelDone(levelDone);
        GameSettings::SetTutorialDone(tutorialDone);
        LevelLoader::newDefenderNextScene = next;
        ASSERT_TRUE(engine.LoadSceneNow(kScene));
        engine.Step();
        ASSERT_NE(NewDefenderEvent::instance.Get(), nullptr);
    }
    static NewDefenderEvent& Director() { return *NewDefenderEvent::instance; }
    static engine::RectTransform& Window() { return *Director().repeatWindow; }
    // Call it once the window has stopped growing: the centre is read a single time, and a button
    // still moving could slip from under the pointer before the press.
    void Answer(bool repeat) {
        engine::Button* b = Window()
                                .transform()
                                .Find(std::string("Contents/") + (repeat ? RepeatWindow::kYesButton : RepeatWindow::kNoButton))
                                ->gameObject()
                                .GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr);
        // The move, the press and the release each get a frame of their own, so that the button
        // sees the pointer over it, then down, then up, as in a real click.
        engine::Input::FeedPointerPosition(b->ScreenCenter());
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, true);
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, false);
        engine.Step();
    }
    // Runs until the active scene is another one, reading each sentence a moment after it shows.
    bool RunListeningUntilSceneIs(int scene, double maxSeconds) {
        // The limit is counted in frames at 60 a second, so 90 s is 5400 steps. A sentence is read
        // on every 20th frame, three times a second. The scene is checked again after the loop, so
        // a change made by the last step still counts.
        for (long f = 0; f < static_cast<long>(maxSeconds * 60); ++f) {
            if (engine::SceneManager::ActiveSceneIndex() == scene) return true;
            if (!DialogueSystem::isClosed && f % 20 == 0 && DialogueSystem::instance)
                DialogueSystem::instance->DisplayNextSentence();
            engine.Step();
        }
        return engine::SceneManager::ActiveSceneIndex() == scene;
    }
    // The phases come in the order they were traced, each as "Emerald start". They pile up over
    // scene loads until the capture is cleared.
    static std::vector<std::string> Phases() {
        std::vector<std::string> out;
        for (const TraceEvent& e : Events("cutscene")) out.push_back(e.Field("variant") + " " + e.Field("phase"));
        return out;
    }
};

TEST_F(NewDefenderTest, AFirstVisitPlaysTheEmeraldsHatchingAndGoesOnToDay4) {
    GameSettings::SetNotebookIndex(-1);
    LoadScene(4, 3, 1);
    EXPECT_FALSE(Window().gameObject().ActiveSelf()) << "nothing asked";
    EXPECT_EQ(Director().brightness, 0.0f) << "it starts in the dark";
    ASSERT_TRUE(RunListeningUntilSceneIs(4, 90));
    const std::vector<std::string> expected = {"Emerald start", "Emerald light", "Emerald egg",  "Emerald hatched",
                                               "Emerald show",  "Emerald end"};
    EXPECT_EQ(Phases(), expected);
    // The count goes to the last day won, not up by one: from 1 to 3 here, and from 6 to 9 in the
    // Tornado's test.
    EXPECT_EQ(GameSettings::TutorialDone(), 3);
    EXPECT_EQ(GameSettings::NotebookIndex(), -1) << "the Emerald's scene unlocks no page";
    std::vector<std::string> dialogues;
    for (const TraceEvent& e : Events("dialogue")) dialogues.push_back(e.Field("id"));
    // Checked before the first four are copied out, since a shorter list would be read past its
    // end. Day 4 is already active by now, so whatever follows the fourth dialogue is left out of
    // the comparison.
    ASSERT_GE(dialogues.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(dialogues.begin(), dialogues.begin() + 4),
              (std::vector<std::string>{"newDefender.default_0", "newDefender.default_1", "newDefender.emerald_0",
                                        "newDefender.emerald_1"}));
}

TEST_F(NewDefenderTest, AFirstVisitAfterDay6HatchesTheCrystalDragonMakesItShineAndUnlocksItsPage) {
    // One short of the Crystal's slot, 7, so the page unlocked at the end shows as a change from 6
    // to 7.
    GameSettings::SetNotebookIndex(6);
    LoadScene(7, 6, 5);
    ASSERT_TRUE(RunListeningUntilSceneIs(7, 90));
    const std::vector<std::string> expected = {"Crystal start", "Crystal light", "Crystal egg",
                                               "Crystal hatched", "Crystal show", "Crystal end"};
    EXPECT_EQ(Phases(), expected);
    const auto hardened = Events("crystal_harden");
    ASSERT_EQ(hardened.size(), 1u) << "it hardens once, on the cue, and stays hard to the end";
    EXPECT_EQ(hardened[0].Field("on"), "true");
    EXPECT_TRUE(Events("headbutt").empty());
    EXPECT_EQ(GameSettings::TutorialDone(), 6);
    EXPECT_EQ(GameSettings::NotebookIndex(), 7) << "its page is kept as the scene is left";
    std::vector<std::string> dialogues;
    for (const TraceEvent& e : Events("dialogue")) dialogues.push_back(e.Field("id"));
    EXPECT_EQ(dialogues, (std::vector<std::string>{"newDefender.default_0", "newDefender.default_1",
                                                   "newDefender.crystalDef_0", "newDefender.crystalDef_1"}));
}

TEST_F(NewDefenderTest, TheTornadosWindBlowsTheMascotAwayAndItsPageIsUnlockedForDay10) {
    // Well below the Tornado's slot: the index must jump from 5 straight to 9, which adding one
    // would not do.
    GameSettings::SetNotebookIndex(5);
    LoadScene(10, 9, 6);
    auto shown = [] { return !Events("cutscene").empty() && Events("cutscene").back().Field("phase") == "show"; };
    // The sentences are read here by hand because the shared helper stops only on a change of
    // scene, while this must stop inside the cut-scene, as the show begins.
    for (long f = 0; f < 90 * 60 && !shown(); ++f) {
        if (!DialogueSystem::isClosed && f % 20 == 0) DialogueSystem::instance->DisplayNextSentence();
        engine.Step();
    }
    ASSERT_TRUE(shown());
    // Taken at the start of the show. The next 180 frames read no sentences, so the dialogue is
    // not pushed on while the wind blows, and the mascot must gain more than 4 units to the right.
    const float before = MascotBehavior::instance->transform().Position().x;
    engine.Run(3 * 60);
    EXPECT_GT(MascotBehavior::instance->transform().Position().x, before + 4) << "blown off to the right";
    ASSERT_TRUE(RunListeningUntilSceneIs(10, 60));
    EXPECT_EQ(Phases(), (std::vector<std::string>{"Tornado start", "Tornado light", "Tornado egg", "Tornado hatched",
                                                   "Tornado show", "Tornado end"}));
    ASSERT_EQ(Events("wind").size(), 2u) << "its wings released the wind once and stilled it";
    EXPECT_EQ(Events("wind")[0].Field("on"), "true");
    EXPECT_EQ(Events("wind")[1].Field("on"), "false");
    EXPECT_EQ(GameSettings::TutorialDone(), 9);
    EXPECT_EQ(GameSettings::NotebookIndex(), 9);
    std::vector<std::string> dialogues;
    for (const TraceEvent& e : Events("dialogue")) dialogues.push_back(e.Field("id"));
    EXPECT_EQ(dialogues, (std::vector<std::string>{"newDefender.default_0", "newDefender.default_1",
                                                   "newDefender.tornado_0", "newDefender.tornado_1",
                                                   "newDefender.tornado_2"}));
}

TEST_F(NewDefenderTest, TheHatchedEmeraldIsTheSceneEmerald_SpewingOnItsRowWithoutALifeBar) {
    GameSettings::SetNotebookIndex(-1);
    LoadScene(4, 3, 1);
    // Looks through all the phases, not just the latest, so the wait ends even if another phase
    // has followed.
    auto showing = [] {
        for (const std::string& p : Phases()) {
            if (p == "Emerald show") return true;
        }
        return false;
    };
    for (long f = 0; f < 90L * 60 && !showing(); ++f) {
        if (!DialogueSystem::isClosed && f % 20 == 0 && DialogueSystem::instance)
            DialogueSystem::instance->DisplayNextSentence();
        engine.Step();
    }
    ASSERT_TRUE(showing());
    Defender_Emerald* emerald = Defender_Emerald::instance.Get();
    ASSERT_NE(emerald, nullptr) << "the hatched dragon is the scene's Emerald";
    EXPECT_TRUE(emerald->animator->GetBool(EmeraldRig::kVomit));
    // The drawing order must be the one its height on the field gives, as for a defender on that
    // row.
    EXPECT_EQ(emerald->sortingGroup->sortingOrder, FieldGeometry::DefenderOrder(emerald->transform().Position().y));
    // The dragon still has its health component; only the bar is absent.
    EXPECT_EQ(emerald->GetComponent<HealthControl>()->bar.Get(), nullptr);
    EXPECT_EQ(Defender_Emerald::crystalUpgd, -1);
}

TEST_F(NewDefenderTest, ASeenSceneAsksFirst_NoGoesOnUnchanged_YesPlaysIt) {
    struct Case {
        int language;
        const char* question;
    };
    // English is asked in the game's words; every other language keeps the window's own.
    const Case languages[] = {{GameSettings::kEnglish, "Do you want to repeat\n this scene?"},
                              {GameSettings::kPortuguese, "Quer repetir\nesta cena?"},
                              {3, "Quer repetir\nesta cena?"}};
    for (const Case& c : languages) {
        SCOPED_TRACE(c.language);
        GameSettings::SetGameLanguage(c.language);
        GameSettings::SetNotebookIndex(2);
        // Level and lessons both at 3: the scene counts as seen, so the window opens instead of
        // the cut-scene.
        LoadScene(4, 3, 3);
        EXPECT_EQ(Director().repeatLabel->text, c.question);
        // A quarter of a second is 15 frames; the 16th puts the growth past its end, where it is
        // held at exactly 1, so the size can be compared without a tolerance.
        engine.Run(16);  // a quarter of a second
        EXPECT_EQ(Window().Size().x, 840.0f);
        EXPECT_EQ(Window().Size().y, 630.0f);
        EXPECT_FALSE(Director().Playing());
        Answer(false);
        // Five seconds are enough because "no" skips the cut-scene; the tests that play it through
        // allow 90.
        ASSERT_TRUE(RunListeningUntilSceneIs(4, 5));
        EXPECT_EQ(GameSettings::TutorialDone(), 3);
        EXPECT_EQ(GameSettings::NotebookIndex(), 2);
    }
    // The three rounds above each left their phases in the capture, and the exact list below would
    // include them.
    engine::Trace::ClearCaptured();
    LoadScene(4, 3, 3);
    engine.Run(16);
    Answer(true);
    engine.Run(16);
    EXPECT_FALSE(Window().gameObject().ActiveSelf()) << "shrunk away";
    EXPECT_TRUE(Director().Playing());
    EXPECT_EQ(Phases(), (std::vector<std::string>{"Emerald asked", "Emerald start"}));
}

TEST_F(NewDefenderTest, TheCrystalIntroductionStoresTheDefaultCrystalsOverAnyStoredBefore) {
    // Different from the default on purpose: had 102030 been stored already, the test would pass
    // with nothing written.
    GameSettings::SetCrystalConfig(213243);
    LoadScene(19, 18, 17);
    ASSERT_TRUE(RunListeningUntilSceneIs(19, 90));
    EXPECT_EQ(GameSettings::CrystalConfig(), 102030);
    EXPECT_EQ(GameSettings::TutorialDone(), 18);
    EXPECT_EQ(Phases().back(), "CrystalTutorial end");
    EXPECT_EQ(Count("crystal_config"), 1u);
}

}  // namespace
}  // namespace kivalor::testing
