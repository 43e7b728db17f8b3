// The level status: the day's clock, when victory is looked at, the cave ending the day at once, a day
// that starts once and ends once, the day caption and the stored progress.
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "field/GridController.h"

namespace kivalor::testing {
namespace {

class GameStatusTest : public BattleFixture {
protected:
    // A day that lasts well past the tests: one enemy that never moves, 60 s in.
    void LoadLongDay() { Load(Day({Wave({Enemy(60, kStill)})}, 5)); }
    void DestroyEnemies() {
        for (auto& lane : Spawner().enemiesOnLane) {
            for (auto& e : lane) {
                if (e) engine::Scene::Current()->Destroy(e->gameObject());
            }
        }
    }
};

TEST_F(GameStatusTest, ClockStandsStillWhileADialogueIsOpenAndAfterTheDayEnds) {
    struct Case {
        const char* what;
        bool dialogueOpen;
        bool dayWonEarly;  // a boss's fall wins the day while the bar still runs
        float expectedDrop;
    };
    const Case cases[] = {
        {"running", false, false, 2.0f},
        {"dialogue open", true, false, 0.0f},
        {"day already won", false, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLongDay();
        RunOpening();
        RunSeconds(1);
        if (c.dialogueOpen) DialogueSystem::isClosed = false;
        if (c.dayWonEarly) Status().StartSequence(Status().Win());
        float before = Status().timeLeft;
        RunSeconds(2);
        EXPECT_NEAR(before - Status().timeLeft, c.expectedDrop, 0.02f);
        DialogueSystem::isClosed = true;
    }
}

TEST_F(GameStatusTest, VictoryIsLookedAtEveryHalfSecondOnceTheBarRunsOut) {
    struct Case {
        const char* what;
        float killAfterBar;  // seconds after the bar ran out; < 0: the field is clear before
    };
    const Case cases[] = {{"clear before", -1}, {"just after", 0.1f}, {"between checks", 0.7f}, {"later", 2.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(Day({Wave({Enemy(1, kStill), Enemy(1, kStill)})}, 1));
        engine::Trace::ClearCaptured();
        RunOpening();
        ASSERT_TRUE(RunUntil([] { return Spawner().enemiesAlive == 2; }, 20));
        if (c.killAfterBar < 0) DestroyEnemies();
        ASSERT_TRUE(RunUntil([] { return Status().timeLeft <= 0; }, 30));
        long barOut = engine::Time::FrameCount();
        if (c.killAfterBar >= 0) {
            RunSeconds(c.killAfterBar);
            EXPECT_EQ(Count("win"), 0u) << "no victory while enemies are alive";
            DestroyEnemies();
        }
        long killed = engine::Time::FrameCount();
        ASSERT_TRUE(RunUntil([] { return Count("win") == 1; }, 2));
        long won = Events("win").front().frame;
        if (c.killAfterBar < 0) {
            EXPECT_LE(won - barOut, 1) << "looked at once when the bar runs out";
        } else {
            EXPECT_GT(won, killed);
            EXPECT_LE(won - killed, 31) << "looked at every 0.5 s";
        }
        EXPECT_TRUE(Status().levelComplete);
    }
}

TEST_F(GameStatusTest, TheFirstEnemyAtTheCaveEndsTheDayAtOnceEvenInTheLastSecond) {
    struct Case {
        const char* what;
        float secondsLeft;  // on the bar when the enemy gets there
    };
    const Case cases[] = {{"early", 20}, {"last second", 0.5f}, {"last frame", 0.02f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(Day({Wave({Enemy(1, kStill)})}, 20));
        engine::Trace::ClearCaptured();
        RunOpening();
        ASSERT_TRUE(RunUntil([&] { return Status().timeLeft <= c.secondsLeft; }, 40));
        Status().TakeLife();  // what the shredder does
        EXPECT_TRUE(GameStatus::gameOver);
        EXPECT_EQ(GameStatus::dayEnd, GameStatus::DayEnd::Lost);
        ASSERT_EQ(Count("gameover"), 1u);
        EXPECT_EQ(Events("life").front().Int("value"), 0);
        float left = Status().timeLeft;
        DestroyEnemies();
        RunSeconds(c.secondsLeft + 5);
        EXPECT_EQ(Count("win"), 0u) << "a lost day is never won";
        EXPECT_FLOAT_EQ(Status().timeLeft, left) << "the clock stopped with the defeat";
        Status().TakeLife();  // a second arrival changes nothing
        EXPECT_EQ(Count("gameover"), 1u);
        EXPECT_EQ(Status().life, 0);
    }
}

// A day ends once: a second victory, a victory after a defeat, a defeat after a victory do nothing.
TEST_F(GameStatusTest, ADayEndsOnce) {
    enum class End { Win, Lose };
    struct Case {
        const char* what;
        std::vector<End> ends;
        std::size_t wins;
        std::size_t losses;
    };
    const Case cases[] = {
        {"won twice", {End::Win, End::Win}, 1, 0},
        {"won after a defeat", {End::Lose, End::Win}, 0, 1},
        {"lost after a victory", {End::Win, End::Lose}, 1, 0},
        {"lost twice", {End::Lose, End::Lose}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Prefs::SetStorage(nullptr);  // a fresh store: nothing won yet
        GameSettings::ResetToInitialValues();
        LoadLongDay();
        RunOpening();
        int cheers = 0;
        GameStatus::winGameDelegate.Add([&] { ++cheers; });
        for (End e : c.ends) {
            if (e == End::Win)
                Status().StartSequence(Status().Win());
            else
                Status().TakeLife();
            RunSeconds(1);
        }
        RunSeconds(8);
        EXPECT_EQ(Count("win"), c.wins);
        EXPECT_EQ(Count("gameover"), c.losses);
        EXPECT_EQ(cheers, static_cast<int>(c.wins)) << "the victory broadcast goes out once";
        EXPECT_EQ(GameSettings::LevelDone(), c.wins > 0 ? 2 : -1) << "a lost day is never saved as won";
        engine::Trace::ClearCaptured();
    }
}

// Whoever asks (the opening, a scripted stage, the crystal screen), the clock and the waves start once.
TEST_F(GameStatusTest, TheDayStartsOnceWhoeverStartsIt) {
    Load(Day({Wave({Enemy(1, kStill)}), Wave({Enemy(1, kStill)}, 2)}, 2));
    engine.Step();
    RunSeconds(1);  // in the middle of the opening, something else starts the day
    Status().CountTotalTimeSetTimeBarAndStartGame();
    ASSERT_TRUE(Status().DayStarted());
    RunSeconds(3);  // the opening ends and would start it again
    Status().SetWaveMarkersAndStartTrackingTime(0);
    float before = Status().timeLeft;
    RunSeconds(1);
    EXPECT_NEAR(before - Status().timeLeft, 1.0f, 0.02f) << "one countdown";
    int markers = 0;
    for (engine::Transform* child : Status().timeBar->transform().Children()) {
        if (child->gameObject().Name().rfind("waveMarker ", 0) == 0) ++markers;
    }
    EXPECT_EQ(markers, 2);
    ASSERT_TRUE(RunUntil([] { return Spawner().endOfWaves; }, 60));
    EXPECT_EQ(Count("wave"), 2u) << "one schedule";
    EXPECT_EQ(Count("spawn"), 2u);
}

TEST_F(GameStatusTest, DayCaptionFollowsTheLanguageAndStopsAfterTheLastDay) {
    struct Case {
        int language;
        int day;
        const char* caption;
    };
    const Case cases[] = {
        {GameSettings::kEnglish, 3, "Day 3"},
        {GameSettings::kPortuguese, 3, "Dia 3"},
        {static_cast<int>(engine::Language::Spanish), 12, "Dia 12"},  // only English reads English
        {GameSettings::kEnglish, 30, "Day 30"},
        {GameSettings::kEnglish, 31, " "},
    };
    for (const Case& c : cases) {
        GameSettings::SetGameLanguage(c.language);
        EXPECT_EQ(GameStatus::DayCaption(c.day), c.caption) << c.language << " " << c.day;
    }
}

TEST_F(GameStatusTest, WinningAnEarlierDayAgainNeverLowersTheStoredProgress) {
    struct Case {
        int stored;
        int day;
        int after;
    };
    const Case cases[] = {{-1, 2, 2}, {1, 2, 2}, {2, 2, 2}, {7, 2, 7}};
    for (const Case& c : cases) {
        GameSettings::SetLevelDone(c.stored);
        LoadLongDay();
        RunOpening();
        Status().StartSequence(Status().Win());
        EXPECT_EQ(GameSettings::LevelDone(), c.after) << "stored " << c.stored;
    }
}

TEST_F(GameStatusTest, EscapeCancelsAChoiceFirstAndPausesAfter) {
    LoadLongDay();
    RunOpening();
    auto press = [&] {
        engine::Input::FeedKey(engine::Key::Escape, true);
        engine.Step();
        engine::Input::FeedKey(engine::Key::Escape, false);
        RunSeconds(1);  // the pause button takes the next press once its own animation has ended
    };
    GridController::isPlacing = true;
    press();
    EXPECT_FALSE(GridController::isPlacing);
    EXPECT_FALSE(GameStatus::paused);
    press();
    EXPECT_TRUE(GameStatus::paused);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    press();
    EXPECT_FALSE(GameStatus::paused);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace kivalor::testing
