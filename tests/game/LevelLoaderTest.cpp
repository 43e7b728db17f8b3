// The campaign's order of scenes: which days go through the new-defender scene, when loads happen,
// the curtain, the closing screen after the last scene, and scenes the loader refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/LevelLoader.h"
#include "content/GameData.h"
#include "content/LoaderPiece.h"
#include "content/Scenes.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "progression/GameSettings.h"

namespace kivalor {
namespace {

// Checks which scenes the campaign's loader goes through, and when, by stepping the engine and
// watching the active scene's index. SetUp replaces the registered scenes with bare ones, each
// holding a camera and the loader, so that days pass without being played. A test loads a starting
// scene at once, asks that scene's loader for another, and then follows the changes with
// RunUntilSceneChanges or FollowTo. The captured trace tells how many loads were made and whether
// the curtain was used.
constexpr int kEnding = 31;
constexpr int kNewDefender = 32;

// Index 0 is the start screen, 1 to 30 are the days, and the ending and the cut-scene come after
// them.
std::string NameOf(int index) {
    if (index == 0) return "StartScreen";
    if (index == kEnding) return "Ending";
    if (index == kNewDefender) return "NewDefender";
    return "Day " + std::to_string(index);
}

class LevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        GameData::LoadAll();
        engine::Prefs::SetStorage(nullptr);
        GameSettings::ResetToInitialValues();
        // The registry is shared by the whole test program, so the bare scenes replace the real
        // ones here and TearDown registers the real ones again.
        engine::SceneManager::ClearRegistry();
        // Every scene of the campaign as a camera and the scene loader; one developer scene beyond.
        for (int i = 0; i <= kNewDefender; ++i) engine::SceneManager::Register(i, NameOf(i), Build);
        // Registered, yet outside the campaign: the loader has to refuse it although the scene
        // exists.
        engine::SceneManager::Register(99, "Showcase", Build);
        engine::Trace::SetCapture(true);
        engine::Trace::ClearCaptured();
    }
    void TearDown() override {
        engine::Trace::SetCapture(false);
        engine::Trace::ClearCaptured();
        RegisterScenes();
    }
    static void Build(engine::Scene& s) {
        engine::GameObject& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({6, 3.375f, -10});
        cam.AddComponent<engine::Camera>();
        LoaderPiece::Build(s);
    }

    static LevelLoader& Loader() { return *LevelLoader::instance; }
    template <class Condition>
    bool RunUntil(Condition condition, double maxSeconds) {
        for (long f = 0; f < static_cast<long>(maxSeconds * 60) && !condition(); ++f) engine.Step();
        return condition();
    }
    static int Active() { return engine::SceneManager::ActiveSceneIndex(); }
    // Runs until the active scene is another one; false if that took longer than the time given.
    bool RunUntilSceneChanges(double maxSeconds) {
        const int from = Active();
        for (long f = 0; f < static_cast<long>(maxSeconds * 60); ++f) {
            engine.Step();
            if (Active() != from) return true;
        }
        return false;
    }
    // Plays the scene's part until the campaign rests on a scene that is not the cut-scene: the
    // cut-scene, once loaded, ends by itself. The scenes loaded, in order.
    std::vector<int> FollowTo(double maxSeconds) {
        std::vector<int> loaded;
        while (RunUntilSceneChanges(maxSeconds)) {
            loaded.push_back(Active());
            if (Active() != kNewDefender) break;
            Loader().LoadAfterDefenderEvent();
        }
        return loaded;
    }
    static std::vector<std::string> LoadLines() {
        std::vector<std::string> lines;
        for (const std::string& line : engine::Trace::Captured()) {
            if (line.find("\"ev\":\"scene_load\"") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    engine::Engine engine;
};

TEST_F(LevelLoaderTest, TheNextDayGoesThroughTheNewDefenderSceneAfterDays3_6_9_14And18) {
    struct Case {
        int wonDay;
        std::vector<int> loads;
    };
    // Winning day 3 loads 32 and then 4, while winning day 4 goes straight to 5. Day 30 leads to
    // the ending, not to a day 31.
    const Case cases[] = {
        {1, {2}},
        {3, {kNewDefender, 4}},
        {4, {5}},
        {6, {kNewDefender, 7}},
        {9, {kNewDefender, 10}},
        {13, {14}},
        {14, {kNewDefender, 15}},
        {18, {kNewDefender, 19}},
        {19, {20}},
        {29, {30}},
        {30, {kEnding}},
    };
    for (const Case& c : cases) {
        engine.LoadSceneNow(c.wonDay);
        Loader().LoadNextScene(0.2f);
        EXPECT_EQ(FollowTo(5), c.loads) << "won day " << c.wonDay;
    }
}

TEST_F(LevelLoaderTest, ChoosingADayThatBringsANewDragonPlaysTheCutSceneFirst) {
    struct Case {
        int day;
        std::vector<int> loads;
    };
    // The same days as after a victory, seen from the other side: the cut-scene that follows day 3
    // comes before day 4 when that day is chosen.
    const Case cases[] = {
        {1, {1}},
        {4, {kNewDefender, 4}},
        {5, {5}},
        {7, {kNewDefender, 7}},
        {10, {kNewDefender, 10}},
        {15, {kNewDefender, 15}},
        {19, {kNewDefender, 19}},
        {20, {20}},
        {30, {30}},
        {31, {kEnding}},
    };
    for (const Case& c : cases) {
        engine.LoadSceneNow(0);
        Loader().LoadScene(c.day, 1);
        EXPECT_EQ(FollowTo(5), c.loads) << "day " << c.day;
    }
    // Restarting such a day replays its cut-scene too.
    engine.LoadSceneNow(7);
    // Day 7 is already active, but the cut-scene comes in between, so FollowTo sees both changes
    // of index.
    Loader().LoadScene(7, 0);
    EXPECT_EQ(FollowTo(5), (std::vector<int>{kNewDefender, 7}));
}

TEST_F(LevelLoaderTest, ALoadWaitsItsDelayThenTheCurtainWhichRestsOverTheViewBeforeTheSceneGoes) {
    engine.LoadSceneNow(0);
    engine::RectTransform* curtain = Loader().transitionScreen->GetComponent<engine::RectTransform>();
    // A copy, so it still holds the waiting place once the curtain has moved.
    const engine::Vec3 waiting = curtain->WorldPosition();
    EXPECT_GT(waiting.y, 10);  // off screen, above
    Loader().LoadScene(2, 1);
    engine.Run(60);  // the delay: the curtain has not moved
    EXPECT_NEAR(curtain->WorldPosition().y, waiting.y, 1e-3);
    engine.Run(60);  // a second of curtain: it is in place
    EXPECT_NEAR(curtain->WorldPosition().x, LevelLoader::kCurtainRest.x, 0.01);
    EXPECT_NEAR(curtain->WorldPosition().y, LevelLoader::kCurtainRest.y, 0.01);
    EXPECT_EQ(Active(), 0);
    // 175 frames so far, of the 60 for the delay and 120 for the curtain: five short of the load.
    engine.Run(55);
    EXPECT_EQ(Active(), 0);  // the curtain's sequence lasts 2 s
    // Twelve more frames at most, which takes in the load due at about frame 180.
    EXPECT_TRUE(RunUntilSceneChanges(0.2));
    EXPECT_EQ(Active(), 2);
}

TEST_F(LevelLoaderTest, QuittingToTheStartScreenUsesTheCurtain) {
    engine.LoadSceneNow(5);
    Loader().LoadStartScene(0);
    // There is no delay here, so 3 s leaves room for the curtain's 2 s.
    ASSERT_TRUE(RunUntilSceneChanges(3));
    EXPECT_EQ(Active(), 0);
    // LoadSceneNow leaves no such line, so the one found is the loader's own.
    ASSERT_EQ(LoadLines().size(), 1u);
    EXPECT_NE(LoadLines()[0].find("\"to\":0,\"curtain\":true"), std::string::npos) << LoadLines()[0];
}

TEST_F(LevelLoaderTest, AfterTheLastSceneTheClosingTextShowsAndTheStartScreenFollowsAbout8sLaterWithoutTheCurtain) {
    struct Case {
        int language;
        const char* text;
    };
    const Case cases[] = {
        {GameSettings::kEnglish, "Thank you for playing!"},
        {GameSettings::kPortuguese, "Obrigado por jogar!"},  // the label's own text
    };
    for (const Case& c : cases) {
        // Each case expects exactly one load line, so the line of the case before has to go.
        engine::Trace::ClearCaptured();
        GameSettings::SetGameLanguage(c.language);
        engine.LoadSceneNow(kEnding);
        engine::Label& closing = *Loader().thankYouText;
        EXPECT_FALSE(closing.gameObject().ActiveSelf());
        const engine::Vec3 curtainAt =
            Loader().transitionScreen->GetComponent<engine::RectTransform>()->WorldPosition();
        Loader().LoadNextScene(0);
        // A little over a second, so the fade has ended when the colour is read.
        engine.Run(70);
        EXPECT_TRUE(closing.gameObject().ActiveSelf());
        EXPECT_EQ(closing.text, c.text);
        EXPECT_NEAR(closing.color.a, 1, 1e-3);  // faded in over a second
        long frames = 70;
        engine::Vec3 curtainLast = curtainAt;
        // The limit of 20 s ends the loop if the start screen never comes; the check on the active
        // scene then fails.
        while (Active() == kEnding && frames < 20 * 60) {
            // Read before the step, because the step may load the start screen and take this
            // curtain with it. The value left is from the last frame of the ending.
            curtainLast = Loader().transitionScreen->GetComponent<engine::RectTransform>()->WorldPosition();
            engine.Step();
            ++frames;
        }
        EXPECT_NEAR(curtainLast.y, curtainAt.y, 1e-3);  // the curtain never came down
        EXPECT_EQ(Active(), 0);
        // The count began at 70 for the frames already run, so it covers the whole time since
        // LoadNextScene: about 480 frames.
        EXPECT_NEAR(frames / 60.0, 8.0, 0.1) << c.text;
        ASSERT_EQ(LoadLines().size(), 1u);
        EXPECT_NE(LoadLines()[0].find("\"to\":0,\"curtain\":false"), std::string::npos) << LoadLines()[0];
    }
}

// The closing screen of the game's own ending scene: its message is the one line to read. The
// message fades in on a plain ground that covers the whole screen, and every other words the scene
// shows (here the mascot's first line, still on the screen when the closing is asked for) lie under
// that ground.
TEST_F(LevelLoaderTest, TheClosingMessageIsTheOneCaptionOnTheScreen) {
    RegisterScenes();
    GameSettings::SetGameLanguage(GameSettings::kEnglish);
    engine.LoadSceneNow(kEnding);
    engine.Run(4 * 60);  // the ending's first line is being typed
    Loader().LoadNextScene(0);
    engine::Label& closing = *Loader().thankYouText;
    ASSERT_TRUE(RunUntil([&] { return closing.gameObject().ActiveInHierarchy() && closing.color.a > 0.999f; }, 10));
    ASSERT_TRUE(Loader().closingGround) << "the closing screen has no ground of its own";
    engine::Image& ground = *Loader().closingGround;
    EXPECT_TRUE(ground.gameObject().ActiveInHierarchy());
    EXPECT_NEAR(ground.color.a, 1, 1e-3);
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    const engine::Rect covered = ground.GetComponent<engine::RectTransform>()->ScreenBounds();
    EXPECT_LE(covered.x, screen.x);
    EXPECT_LE(covered.y, screen.y);
    EXPECT_GE(covered.x + covered.width, screen.x + screen.width);
    EXPECT_GE(covered.y + covered.height, screen.y + screen.height);
    const int closingOrder = closing.GetComponentInParent<engine::Canvas>()->sortingOrder;
    EXPECT_EQ(ground.GetComponentInParent<engine::Canvas>()->sortingOrder, closingOrder);
    int others = 0;
    for (engine::Label* label : engine.ActiveScene()->FindObjectsOfType<engine::Label>()) {
        if (label == &closing || !label->gameObject().ActiveInHierarchy() || label->text.empty() || label->color.a <= 0)
            continue;
        ++others;
        SCOPED_TRACE("'" + label->text + "'");
        EXPECT_LT(label->GetComponentInParent<engine::Canvas>()->sortingOrder, closingOrder);
    }
    EXPECT_GT(others, 0) << "the mascot's line is still there, under the ground";
}

TEST_F(LevelLoaderTest, ScenesOutsideTheCampaignAreRefusedAndTheGameStaysWhereItIs) {
    // Below the first scene, just past the cut-scene at 32, a number never registered, and the
    // developer scene.
    for (int index : {-1, 33, 40, 99}) {
        engine.LoadSceneNow(3);
        Loader().LoadScene(index, 0);
        // A load without delay would be done after the curtain's 2 s, so 4 s without a change
        // means it was refused and not merely late.
        EXPECT_FALSE(RunUntilSceneChanges(4)) << index;
        EXPECT_EQ(Active(), 3) << index;
    }
    EXPECT_TRUE(LoadLines().empty());
    EXPECT_EQ(LevelLoader::NewDefenderSceneIndex(), kNewDefender);  // the developer scene at 99 changes nothing
}

}  // namespace
}  // namespace kivalor
