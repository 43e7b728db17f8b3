// The built-in player around the battles: what it chooses on the start screen (the next day, the
// ending, the end of the run), its presses there through the pointer (the title, a day scrolled into
// sight, Escape and the exit window's yes), and a lost day restarted until it is given up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "menus/DayButtonRows.h"
#include "menus/GameOverAutoplay.h"
#include "menus/StartScreenAutoplay.h"
#include "menus/StartScreenControls.h"
#include "progression/GameSettings.h"
#include "tests/game/QuietGame.h"

namespace kivalor::testing {
namespace {

// The index of the first event of that name (and with that field, when given), -1 if none.
long IndexOf(const std::vector<TraceEvent>& events, const std::string& ev, const std::string& key = {},
             const std::string& value = {}) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].ev == ev && (key.empty() || events[i].Field(key) == value)) return static_cast<long>(i);
    }
    return -1;
}

TEST(StartScreenAutoplayChoice, TheNextDayAfterTheLastWonTheEndingOnceAllAreWonThenTheEndOfTheRun) {
    struct Case {
        int levelDone;
        bool endingSeen;
        bool gaveUp;
        int day;  // 0: the run ends
        std::string why;
    };
    const Case cases[] = {
        {-1, false, false, 1, ""},  // a fresh store
        {0, false, false, 1, ""},
        {17, false, false, 18, ""},
        {29, false, false, 30, ""},
        {30, false, false, DayButtonRows::kEndingDay, ""},  // every day won: the ending
        {45, false, false, DayButtonRows::kEndingDay, ""},  // a damaged store counts as the last day
        {30, true, false, 0, "campaign done"},              // back from the ending
        {13, false, true, 0, "gave up"},
        {30, true, true, 0, "gave up"},
    };
    for (const Case& c : cases) {
        StartScreenAutoplay::Choice choice = StartScreenAutoplay::Choose(c.levelDone, c.endingSeen, c.gaveUp);
        EXPECT_EQ(choice.day, c.day) << c.levelDone << " " << c.endingSeen << " " << c.gaveUp;
        EXPECT_EQ(std::string(choice.why), c.why) << c.levelDone << " " << c.endingSeen << " " << c.gaveUp;
    }
}

class StartScreenAutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartQuietGame(0.05);
        GameSettings::SetGameLanguage(GameSettings::kEnglish);
        RegisterScenes();
        StartScreenAutoplay::Reset();
        GameOverAutoplay::Reset();
        engine::Trace::SetCapture(true);
        engine::Trace::ClearCaptured();
    }
    void TearDown() override {
        engine::Trace::SetCapture(false);
        engine::Trace::ClearCaptured();
        StartScreenAutoplay::Reset();
        engine::Platform::ResetOverrides();  // no quit pending
    }
    // Frames played by the built-in player alone, until the condition holds (false if it never did).
    template <class Condition>
    bool PlayUntil(Condition condition, double maxSeconds) {
        for (long f = 0; f < static_cast<long>(maxSeconds * 60); ++f) {
            if (condition()) return true;
            StartScreenAutoplay::Frame();
            engine.Step();
        }
        return condition();
    }
    static bool Chosen() { return !CapturedEvents("day_chosen").empty(); }

    engine::Engine engine;
};

TEST_F(StartScreenAutoplayTest, OnAFreshStartScreenItTapsTheTitleWaitsForTheMenuAndPressesDayOne) {
    engine.LoadSceneNow(0);
    ASSERT_TRUE(PlayUntil([] { return engine::SceneManager::ActiveSceneIndex() == 1; }, 12));
    const std::vector<TraceEvent> events = CapturedEvents();
    const long title = IndexOf(events, "autoplay", "press", "title");
    const long tapped = IndexOf(events, "title_tapped");
    const long pressed = IndexOf(events, "autoplay", "press", "day");
    const long chosen = IndexOf(events, "day_chosen", "day", "1");
    // Each press is the pointer's: the game hears it after the player made it.
    ASSERT_GE(title, 0);
    EXPECT_LT(title, tapped);
    EXPECT_LT(tapped, pressed);
    EXPECT_LT(pressed, chosen);
    EXPECT_EQ(events[static_cast<std::size_t>(pressed)].Int("day"), 1);
    EXPECT_EQ(IndexOf(events, "autoplay", "do", "scroll days"), -1);  // day 1 is in the first row
}

TEST_F(StartScreenAutoplayTest, ADayBelowTheListsWindowIsScrolledIntoSightBeforeItIsPressed) {
    struct Case {
        int levelDone;
        int day;
    };
    const Case cases[] = {{29, 30}, {30, DayButtonRows::kEndingDay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelDone);
        engine::Trace::ClearCaptured();
        StartScreenAutoplay::Reset();
        GameSettings::SetLevelDone(c.levelDone);
        engine.LoadSceneNow(0);
        ASSERT_TRUE(PlayUntil(Chosen, 20));
        const std::vector<TraceEvent> chosen = CapturedEvents("day_chosen");
        EXPECT_EQ(chosen[0].Int("day"), c.day);
        // Every turn of the wheel went down the list, and the press came after them.
        const std::vector<TraceEvent> events = CapturedEvents();
        const long pressed = IndexOf(events, "autoplay", "press", "day");
        int turns = 0;
        for (const TraceEvent& e : CapturedEvents("autoplay")) {
            if (e.Field("do") != "scroll days") continue;
            ++turns;
            EXPECT_LT(std::stof(e.Field("steps")), 0);
        }
        EXPECT_GT(turns, 0);
        EXPECT_LT(IndexOf(events, "autoplay", "do", "scroll days"), pressed);
    }
}

TEST_F(StartScreenAutoplayTest, BackFromTheEndingItEndsTheRunThroughTheExitWindowAndTheGameQuits) {
    GameSettings::SetLevelDone(GameSettings::kLastDay);
    engine.LoadSceneNow(DayButtonRows::kEndingDay);
    StartScreenAutoplay::Frame();  // the player has seen the ending
    engine.Step();
    engine.LoadSceneNow(0);
    ASSERT_TRUE(PlayUntil([] { return engine::Platform::QuitRequested(); }, 12));
    const std::vector<TraceEvent> events = CapturedEvents();
    const long end = IndexOf(events, "autoplay", "do", "end of run");
    ASSERT_GE(end, 0);
    EXPECT_EQ(events[static_cast<std::size_t>(end)].Field("why"), "campaign done");
    EXPECT_EQ(events[static_cast<std::size_t>(end)].Int("levelDone"), GameSettings::kLastDay);
    EXPECT_LT(end, IndexOf(events, "autoplay", "press", "exit yes"));
    EXPECT_GE(IndexOf(events, "quit"), 0);
    EXPECT_TRUE(CapturedEvents("day_chosen").empty());
    auto* screen = engine::Scene::Current()->FindObjectOfType<StartScreenControls>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->exitWindow->gameObject().ActiveSelf());  // opened by the Escape key
}

class GameOverAutoplayTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        RegisterScenes();  // the restart loads the campaign's day, the quit the start screen
        StartScreenAutoplay::Reset();
        GameOverAutoplay::Reset();
    }
    void TearDown() override {
        BattleFixture::TearDown();
        StartScreenAutoplay::Reset();
        GameOverAutoplay::Reset();
        engine::Platform::ResetOverrides();
    }
    template <class Condition>
    bool PlayUntil(Condition condition, double maxSeconds) {
        for (long f = 0; f < static_cast<long>(maxSeconds * 60); ++f) {
            if (condition()) return true;
            StartScreenAutoplay::Frame();
            GameOverAutoplay::Frame();
            engine.Step();
        }
        return condition();
    }
};

TEST_F(GameOverAutoplayTest, ALostDayIsRestartedTwiceThenGivenUpAndBackOnTheStartScreenTheRunEnds) {
    Load(Day({Wave({Enemy(60, kStill)})}, 5));
    for (int loss = 1; loss <= GameOverAutoplay::kTries; ++loss) {
        SCOPED_TRACE(loss);
        ASSERT_TRUE(PlayUntil([] { return GameStatus::instance && GameStatus::instance->DayStarted(); }, 12));
        EXPECT_FALSE(GameOverAutoplay::GaveUp());
        engine::Trace::ClearCaptured();
        Status().TakeLife();
        const int next = loss < GameOverAutoplay::kTries ? 2 : 0;  // the day again, or the start screen
        ASSERT_TRUE(PlayUntil([] { return !Events("scene_load").empty(); }, 20));
        EXPECT_EQ(Events("scene_load")[0].Int("to"), next);
        std::vector<TraceEvent> presses = Events("autoplay");
        ASSERT_EQ(presses.size(), 1u);
        EXPECT_EQ(presses[0].Int("day"), 2);
        if (next == 2) {
            EXPECT_EQ(presses[0].Field("press"), "restart");
            EXPECT_EQ(presses[0].Int("try"), loss + 1);
        } else {
            EXPECT_EQ(presses[0].Field("press"), "quit day");
            EXPECT_EQ(presses[0].Int("lost"), GameOverAutoplay::kTries);
        }
        ASSERT_TRUE(PlayUntil([next] { return engine::SceneManager::ActiveSceneIndex() == next; }, 4));
    }
    EXPECT_TRUE(GameOverAutoplay::GaveUp());
    engine::Trace::ClearCaptured();
    ASSERT_TRUE(PlayUntil([] { return engine::Platform::QuitRequested(); }, 12));
    std::vector<TraceEvent> ends;
    for (const TraceEvent& e : Events("autoplay")) {
        if (e.Field("do") == "end of run") ends.push_back(e);
    }
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].Field("why"), "gave up");
    EXPECT_TRUE(Events("day_chosen").empty());
}

TEST_F(GameOverAutoplayTest, AWonDayStartsTheCountOfLossesAgain) {
    // Lost once, then won: the next loss of any day is its first.
    Load(Day({Wave({Enemy(60, kStill)})}, 5));
    ASSERT_TRUE(PlayUntil([] { return GameStatus::instance && GameStatus::instance->DayStarted(); }, 12));
    Status().TakeLife();
    ASSERT_TRUE(PlayUntil([] { return !Events("scene_load").empty(); }, 20));
    Load(Day({Wave({Enemy(60, kStill)})}, 5));
    ASSERT_TRUE(PlayUntil([] { return GameStatus::instance && GameStatus::instance->DayStarted(); }, 12));
    Status().StartSequence(Status().Win());
    PlayUntil([] { return false; }, 1);
    Load(Day({Wave({Enemy(60, kStill)})}, 5));
    ASSERT_TRUE(PlayUntil([] { return GameStatus::instance && GameStatus::instance->DayStarted(); }, 12));
    engine::Trace::ClearCaptured();
    Status().TakeLife();
    ASSERT_TRUE(PlayUntil([] { return !Events("scene_load").empty(); }, 20));
    std::vector<TraceEvent> presses = Events("autoplay");
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].Field("press"), "restart");
    EXPECT_EQ(presses[0].Int("try"), 2);
}

}  // namespace
}  // namespace kivalor::testing
