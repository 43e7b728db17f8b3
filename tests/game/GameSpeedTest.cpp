// The battle's speed control: its steps, its key, its caption, a day starting at 1x, and that it
// never touches the game's own clock.
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/WindowControls.h"
#include "engine/ui/Label.h"
#include "menus/GameSpeedControl.h"

namespace kivalor::testing {
namespace {

// Runs the battle's speed control against a recording window, then the window controls by
// themselves. SetUp installs a backend whose callback appends each speed it is told to
// windowSpeeds, so a test can compare the current speed with the exact sequence of calls. The
// backend is static state and its callback captures the fixture, so TearDown removes it before the
// fixture goes. The last test works without the fixture and installs a backend of its own.
class GameSpeedTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::WindowControls::InstallBackend({[this](int speed) { windowSpeeds.push_back(speed); }, {}, {}});
        // Installing a backend hands it the current speed at once; that entry is dropped so the
        // tests see only what they cause.
        windowSpeeds.clear();
    }
    void TearDown() override {
        engine::WindowControls::RemoveBackend();
        engine::Platform::ResetOverrides();
        BattleFixture::TearDown();
    }
    void LoadDay() {
        Load(Day({Wave({Enemy(60, kStill)})}, 5));
        engine.Step();
    }
    static GameSpeedControl& Control() { return *engine::Scene::Current()->FindObjectOfType<GameSpeedControl>(); }
    // One frame with the key down and one with it up, so a later press counts as a new one.
    void PressF() {
        engine::Input::FeedKey(engine::Key::F, true);
        engine.Step();
        engine::Input::FeedKey(engine::Key::F, false);
        engine.Step();
    }

    std::vector<int> windowSpeeds;  // what the window was told
};

TEST_F(GameSpeedTest, TheControlStepsThroughOneTwoThreeAndAroundWithoutTouchingTheTimeScale) {
    engine::WindowControls::SetSpeed(3);  // left over from elsewhere: a new day starts at 1x
    LoadDay();
    EXPECT_EQ(engine::WindowControls::Speed(), 1);
    EXPECT_EQ(Control().speedLabel->text, "1×");
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        Control().NextSpeed();
        seen.push_back(engine::WindowControls::Speed());
        engine.Step();
        // Both stay the same at 1x, 2x and 3x: the speed is the window's business, and game code
        // sees the usual frame step.
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
        EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), engine::Time::kFrameStep);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(Control().speedLabel->text, "2×");
    // The leftover 3, the new day's 1, then the four steps 2, 3, 1, 2.
    EXPECT_EQ(windowSpeeds, (std::vector<int>{3, 1, 2, 3, 1, 2}));
    // Leaving the day goes back to 1x.
    Load(Day({Wave({Enemy(60, kStill)})}, 5));
    EXPECT_EQ(engine::WindowControls::Speed(), 1);
}

TEST_F(GameSpeedTest, TheKeyWorksOnADesktopOnly) {
    struct Case {
        bool handheld;
        int speedAfter;
    };
    // The day starts at 1x, so one press gives 2 on a desktop and leaves 1 on a handheld.
    for (const Case& c : {Case{false, 2}, Case{true, 1}}) {
        engine::PlatformOverrides overrides;
        overrides.handheld = c.handheld;
        engine::Platform::SetOverrides(overrides);
        LoadDay();
        PressF();
        EXPECT_EQ(engine::WindowControls::Speed(), c.speedAfter) << c.handheld;
    }
}

TEST(WindowControls, TheSpeedIsClampedAndHandedToTheWindowAndFocusCallsDieWithTheirOwner) {
    std::vector<int> told;
    engine::WindowControls::RemoveBackend();
    // With no window the speed is still clamped and kept: the last one asked, -4, becomes 1.
    for (int asked : {0, 1, 2, 3, 7, -4}) engine::WindowControls::SetSpeed(asked);
    EXPECT_EQ(engine::WindowControls::Speed(), 1);
    engine::WindowControls::SetSpeed(2);
    EXPECT_FALSE(engine::WindowControls::CanToggleFullscreen());
    engine::WindowControls::ToggleFullscreen();  // no window: nothing happens
    int toggles = 0;
    engine::WindowControls::InstallBackend({[&told](int s) { told.push_back(s); }, [&toggles] { ++toggles; }, {}});
    EXPECT_EQ(told, std::vector<int>{2});  // the window learns the speed chosen before it opened
    // 9 is clamped to 3 before the window hears of it.
    engine::WindowControls::SetSpeed(9);
    EXPECT_EQ(told, (std::vector<int>{2, 3}));
    EXPECT_TRUE(engine::WindowControls::CanToggleFullscreen());
    engine::WindowControls::ToggleFullscreen();
    EXPECT_EQ(toggles, 1);
    // The callbacks refer to locals of this test, and the speed outlives it, so both are put back.
    engine::WindowControls::RemoveBackend();
    engine::WindowControls::SetSpeed(1);

    int heard = 0;
    engine::Engine engine;
    engine.LoadSceneNow(1, "focus", [&heard](engine::Scene& s) {
        struct Listener : engine::Component {};
        engine::GameObject& o = s.CreateObject("Listener");
        // The subscription belongs to the component, so loading the next scene ends it and the
        // second notice leaves heard at 1.
        engine::WindowControls::FocusLost().Add(o.AddComponent<Listener>(), [&heard] { ++heard; });
    });
    engine::WindowControls::NotifyFocusLost();
    EXPECT_EQ(heard, 1);
    engine.LoadSceneNow(2, "empty", [](engine::Scene&) {});
    engine::WindowControls::NotifyFocusLost();  // its owner is gone with its scene
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace kivalor::testing
