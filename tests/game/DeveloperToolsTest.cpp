// The developer's tools on a battle day: the debug switch and its log window, the scene timer, the
// frame-time line and the recording aid. None of them may answer a player: outside the development
// environment every key and typed lane is ignored and the log gathers nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "diagnostics/DebugWindow.h"
#include "diagnostics/FrameTimeDisplay.h"
#include "diagnostics/Timer.h"
#include "diagnostics/Trailer.h"
#include "engine/DebugOverlay.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "field/Egg.h"
#include "field/UIManager.h"
#include "menus/PauseButton.h"
#include "tests/game/BattleFixture.h"

namespace kivalor::testing {
namespace {

class DeveloperToolsTest : public BattleFixture {
protected:
    void TearDown() override {
        engine::Platform::ResetOverrides();
        DebugWindow::debugOpen = false;
        DebugWindow::textWindowOpen = false;
        BattleFixture::TearDown();
    }

    // A day with the plant's and the Ruby's buttons whose one soldier comes a minute in, long enough
    // for anything a test does.
    void LoadDay(bool dev, bool handheld = false) {
        engine::PlatformOverrides o;
        o.devEnvironment = dev;
        o.handheld = handheld;
        engine::Platform::SetOverrides(o);
        DayData day = Day({Wave({Enemy(0, kStill)}, 60)}, 60);
        day.defenderButtons = {Egg::Plant, Egg::Ruby};
        Load(day);
        RunOpening();
        engine::Trace::ClearCaptured();
    }

    // A key pressed for one frame, with the character it types, as a keyboard gives them.
    void Press(engine::Key key, const char* typed) {
        engine::Input::FeedKey(key, true);
        if (typed != nullptr) engine::Input::FeedText(typed);
        engine.Step();
        engine::Input::FeedKey(key, false);
        engine.Step();
    }
    void Type(const char* text) {
        engine::Input::FeedText(text);
        engine.Step();
    }
    void TypeWithZHeld(const char* text) {
        engine::Input::FeedKey(engine::Key::Z, true);
        engine.Step();
        Type(text);
        engine::Input::FeedKey(engine::Key::Z, false);
        engine.Step();
    }

    static DebugWindow& Window() { return *DebugWindow::instance; }
    static bool Shown(int child) { return Window().transform().GetChild(child)->gameObject().ActiveSelf(); }
    static std::string ShownLog() { return Window().myTextWindow->text; }
};

TEST_F(DeveloperToolsTest, OutsideTheDevelopmentEnvironmentNoKeyOrTypedLaneDoesAnything) {
    LoadDay(false);
    Press(engine::Key::D, "d");
    EXPECT_FALSE(DebugWindow::debugOpen);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    Type("3");
    TypeWithZHeld("2");
    Press(engine::Key::W, "w");
    RunSeconds(7);  // longer than a debug enemy takes to come
    EXPECT_EQ(Count("spawn"), 0u);
    EXPECT_EQ(Count("egg"), 0u);
    EXPECT_EQ(Count("win"), 0u);
    EXPECT_EQ(Count("debug"), 0u);
    // And the log window hears nothing, so no message or stack trace can ever be put on screen.
    engine::Log::Exception("boom", "at Somewhere()");
    EXPECT_TRUE(Window().myLogQueue.empty());
    EXPECT_EQ(ShownLog(), DebugWindow::kEmptyLog);
}

TEST_F(DeveloperToolsTest, OnAPhoneTheRecordingAidStaysIdleEvenInTheDevelopmentEnvironment) {
    LoadDay(true, true);
    Type("3");
    TypeWithZHeld("2");
    RunSeconds(7);
    EXPECT_EQ(Count("spawn"), 0u);
    EXPECT_EQ(Count("egg"), 0u);
}

TEST_F(DeveloperToolsTest, TheDKeyShowsTheControlsThenTheLogButtonTheLogAndDAgainHidesBoth) {
    LoadDay(true);
    EXPECT_FALSE(DebugWindow::debugOpen);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));

    Press(engine::Key::D, "d");
    EXPECT_TRUE(DebugWindow::debugOpen);
    EXPECT_FALSE(DebugWindow::textWindowOpen);
    EXPECT_FALSE(Shown(0));  // the log stays hidden
    EXPECT_TRUE(Shown(1));   // the strip with its button comes
    EXPECT_TRUE(engine.Overlay().Visible());

    engine::GameObject* button = engine.ActiveScene()->Find("Toggle Log");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(DebugWindow::textWindowOpen);
    EXPECT_TRUE(Shown(0));
    button->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(Shown(0));
    button->GetComponent<engine::Button>()->onClick.Invoke();

    Press(engine::Key::D, "d");
    EXPECT_FALSE(DebugWindow::debugOpen);
    EXPECT_FALSE(DebugWindow::textWindowOpen);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(engine.Overlay().Visible());
    // Switched off, the log can't be toggled on its own.
    DebugWindow::ToggleWindow();
    EXPECT_FALSE(Shown(0));

    std::string shown;
    for (const TraceEvent& e : Events()) {
        if (e.ev == "debug") shown += std::string(" debug:") + e.Field("open");
        if (e.ev == "log_window") shown += std::string(" log:") + e.Field("shown");
    }
    EXPECT_EQ(shown, " debug:true log:false log:true log:false log:true debug:false");
}

TEST_F(DeveloperToolsTest, EveryDayStartsWithTheSwitchOff) {
    LoadDay(true);
    Press(engine::Key::D, "d");
    ASSERT_TRUE(DebugWindow::debugOpen);
    LoadDay(true);
    EXPECT_FALSE(DebugWindow::debugOpen);
    EXPECT_FALSE(DebugWindow::textWindowOpen);
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(engine.Overlay().Visible());
    // And a scene with no debug window of its own, such as the start screen.
    Press(engine::Key::D, "d");
    ASSERT_TRUE(DebugWindow::debugOpen);
    engine.LoadSceneNow(0, "no window", [](engine::Scene&) {});
    engine.Step();
    EXPECT_FALSE(DebugWindow::debugOpen);
    EXPECT_FALSE(engine.Overlay().Visible());
}

TEST_F(DeveloperToolsTest, TheLogKeepsEveryMessageInOrderWithItsKindAndAnExceptionsStackTrace) {
    LoadDay(true);
    engine::Log::Info("the day began");
    engine::Log::Warning("a wave is late");
    engine::Log::Error("a sprite is missing");
    engine::Log::Write(engine::LogKind::Assert, "lanes are 1 to 5");
    engine::Log::Exception("the bomb had no target", "at Bomb::Explode()\nat Chemist::Throw()");
    // After what the day's own parts said as it was built.
    const std::string log = Window().myLog;
    ASSERT_NE(log.find("\n [Log] : the day began"), std::string::npos);
    EXPECT_EQ(log.substr(log.find("\n [Log] : the day began")),
              "\n [Log] : the day began"
              "\n [Warning] : a wave is late"
              "\n [Error] : a sprite is missing"
              "\n [Assert] : lanes are 1 to 5"
              "\n [Exception] : the bomb had no target\nat Bomb::Explode()\nat Chemist::Throw()");
    const std::string shown = ShownLog();
    EXPECT_EQ(shown.substr(shown.find(" [Log] : the day began")),
              " [Log] : the day began\n [Warning] : a wave is late\n [Error] : a sprite is missing\n"
              " [Assert] : lanes are 1 to 5\n [Exception] : the bomb had no target\nat Bomb::Explode()\n"
              "at Chemist::Throw()");
}

TEST_F(DeveloperToolsTest, TheLogShowsItsNewestLinesAndForgetsTheOldestPastItsLimit) {
    LoadDay(true);
    const int total = static_cast<int>(DebugWindow::kMaxEntries) + 5;
    for (int i = 0; i < total; ++i) engine::Log::Info("message " + std::to_string(i));
    ASSERT_EQ(Window().myLogQueue.size(), DebugWindow::kMaxEntries);
    EXPECT_EQ(Window().myLogQueue.front(), "\n [Log] : message 5");
    EXPECT_EQ(Window().myLogQueue.back(), "\n [Log] : message " + std::to_string(total - 1));
    const std::string shown = ShownLog();
    const std::string newest = " [Log] : message " + std::to_string(total - 1);
    EXPECT_EQ(shown.substr(shown.size() - newest.size()), newest);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), DebugWindow::kShownLines - 1);
}

TEST_F(DeveloperToolsTest, ANewDaysWindowStartsWithAnEmptyLogAndTheOldOneHearsNoMore) {
    LoadDay(true);
    engine::Log::Info("first day");
    LoadDay(true);  // the old window is gone: a message now must not reach it
    engine::Log::Info("second day");
    EXPECT_EQ(Window().myLog.find("first day"), std::string::npos);
    EXPECT_NE(Window().myLog.find("second day"), std::string::npos);
}

TEST(DebugWindowLines, TheNewestLinesOfATextCountOnlyLinesWithText) {
    const struct {
        const char* text;
        int lines;
        const char* shown;
    } cases[] = {
        {"", 3, ""},
        {"\n a", 3, " a"},
        {"\n a\n b\n c", 2, " b\n c"},
        {"\n a\n b\n c", 3, " a\n b\n c"},
        {"\n a\n\n b", 2, " a\n\n b"},
        {"\n a\n b", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DebugWindow::LastLines(c.text, c.lines), c.shown) << c.text;
}

TEST_F(DeveloperToolsTest, ThePauseWindowsDebugButtonSwitchesTheDebugStateWithTheLogShown) {
    LoadDay(true);
    PauseButton::instance->ToggleDebug();
    EXPECT_TRUE(DebugWindow::debugOpen);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
}

// The recording aid: what typing does in the development environment.
TEST_F(DeveloperToolsTest, ATypedLaneSendsAnEnemyDownItAndWithZHeldTheMascotFliesARubyEgg) {
    const struct {
        const char* typed;
        bool zHeld;
        int spawnLane;  // 0: none
        int eggLane;    // 0: none
    } cases[] = {
        {"3", false, 3, 0},  {"1", false, 1, 0}, {"5", false, 5, 0}, {"7", false, 0, 0}, {"0", false, 0, 0},
        {"35", false, 0, 0}, {"x", false, 0, 0}, {"3", true, 0, 3},  {"7", true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.zHeld ? " with Z" : ""));
        LoadDay(true);
        if (c.zHeld)
            TypeWithZHeld(c.typed);
        else
            Type(c.typed);
        RunSeconds(7);  // a debug enemy comes 6 s after its alarm
        auto spawns = Events("spawn");
        auto eggs = Events("egg");
        ASSERT_EQ(spawns.size(), c.spawnLane != 0 ? 1u : 0u);
        if (c.spawnLane != 0) {
            EXPECT_EQ(spawns[0].Int("lane"), c.spawnLane);
        }
        ASSERT_EQ(eggs.size(), c.eggLane != 0 ? 1u : 0u);
        if (c.eggLane != 0) {
            EXPECT_EQ(eggs[0].Field("kind"), "ruby");
            EXPECT_EQ(eggs[0].Int("x"), Trailer::kEggColumn);
            EXPECT_EQ(eggs[0].Int("y"), c.eggLane);
        }
    }
}

TEST_F(DeveloperToolsTest, ASecondEggTypedWhileTheMascotIsOutIsDropped) {
    LoadDay(true);
    TypeWithZHeld("3");
    TypeWithZHeld("4");  // the mascot is still flying the first
    ASSERT_EQ(Count("egg"), 1u);
    ASSERT_TRUE(RunUntil([] { return UIManager::buttonsEnabled; }, 10));
    TypeWithZHeld("4");  // back in the cave: it goes again
    auto eggs = Events("egg");
    ASSERT_EQ(eggs.size(), 2u);
    EXPECT_EQ(eggs[1].Int("y"), 4);
}

TEST_F(DeveloperToolsTest, WithTheSwitchOnATypedLaneSendsOneEnemyNotTwo) {
    LoadDay(true);
    Press(engine::Key::D, "d");
    Type("4");
    RunSeconds(7);
    auto spawns = Events("spawn");
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].Int("lane"), 4);
}

TEST_F(DeveloperToolsTest, TheTimerCountsTheDaysGameSecondsAndStandsStillWhilePaused) {
    LoadDay(true);
    Press(engine::Key::D, "d");  // the timer sits on the debug controls
    engine::Label* time = nullptr;
    for (Timer* t : engine.ActiveScene()->FindObjectsOfType<Timer>(true)) time = t->timerText.Get();
    ASSERT_NE(time, nullptr);
    engine.Step();
    EXPECT_EQ(time->text, Timer::Text(engine::Time::TimeSinceSceneLoad()));
    const double before = engine::Time::TimeSinceSceneLoad();
    EXPECT_GT(before, 3);  // the opening has gone by
    engine::Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(time->text, Timer::Text(before));
    LoadDay(true);  // a new scene starts from nothing again
    EXPECT_LT(engine::Time::TimeSinceSceneLoad(), 5);
}

TEST(TimerText, ShowsTheSecondsToSevenDigits) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "TIME: 0"}, {12.5, "TIME: 12.5"}, {1.0 / 3, "TIME: 0.3333333"}, {125.75, "TIME: 125.75"}};
    for (const auto& c : cases) EXPECT_EQ(Timer::Text(c.seconds), c.text);
}

TEST_F(DeveloperToolsTest, TheFrameTimeLineFollowsTheDrawnFramesAndShowsOnlyWithTheSwitchOn) {
    LoadDay(true);
    FrameTimeDisplay* display = engine.ActiveScene()->FindObjectOfType<FrameTimeDisplay>(true);
    ASSERT_NE(display, nullptr);
    EXPECT_NEAR(display->deltaTime, 1.0f / 60, 1e-4f);  // headless, the real step
    engine::Time::SetDisplayFrameTime(1.0f / 30);       // the window now draws at 30 a second
    RunSeconds(1);
    EXPECT_NEAR(display->deltaTime, 1.0f / 30, 1e-4f);
    engine::Time::SetDisplayFrameTime(0);
    EXPECT_EQ(FrameTimeDisplay::Text(1.0f / 30), "33.3 ms (30 fps)");
    EXPECT_EQ(FrameTimeDisplay::Text(1.0f / 60), "16.7 ms (60 fps)");

    engine::DebugOverlay overlay;
    display->OnDebugOverlay(overlay);
    EXPECT_TRUE(overlay.Items().empty());
    DebugWindow::debugOpen = true;
    display->OnDebugOverlay(overlay);
    ASSERT_EQ(overlay.Items().size(), 1u);
    EXPECT_EQ(overlay.Items()[0].rect.y, 0);
    EXPECT_EQ(overlay.Items()[0].fontSize, static_cast<int>(overlay.Items()[0].rect.height));
}

}  // namespace
}  // namespace kivalor::testing
