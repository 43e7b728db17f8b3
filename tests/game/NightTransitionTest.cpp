// Night fall and day break: when the crickets start and stop rising, when the night theme comes,
// the look's animation speed, and the dawn's birds and rooster.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/SoundBoard.h"
#include "battle/NightTransition.h"
#include "content/Backdrop.h"
#include "content/GameData.h"
#include "content/NightPiece.h"
#include "content/SoundBoardPiece.h"
#include "engine/Animator.h"
#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "progression/GameSettings.h"
#include "tests/game/BattleFixture.h"
#include "tests/game/QuietGame.h"

namespace kivalor {
namespace {

class NightTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartQuietGame(0.2);  // data, silent board clips, first-start settings
        engine::Trace::SetCapture(true);
        engine::Trace::ClearCaptured();
        engine.LoadSceneNow(2, "night", [](engine::Scene& s) {
            SoundBoardPiece::Build(s, "Theme_Battle");
            BattlefieldBackdrop backdrop = BuildBattlefieldBackdrop(s);
            NightPiece::Build(s, backdrop.nightLook);
        });
        engine.Step();
    }
    void TearDown() override {
        engine::Trace::SetCapture(false);
        engine::Trace::ClearCaptured();
    }

    static NightTransition& Night() { return *NightTransition::instance; }
    static engine::AudioSource& Crickets() { return *Night().crickets; }
    // Seconds from the first event named `from` to the first line after it that holds `what` (to when
    // it sounds, for a sound asked for with a delay).
    static double SecondsBetween(const std::string& from, const std::string& what) {
        long start = -1;
        for (const std::string& line : engine::Trace::Captured()) {
            long f = std::atol(line.substr(line.find("\"f\":") + 4).c_str());
            if (start < 0 && line.find("\"ev\":\"" + from + "\"") != std::string::npos) {
                start = f;
            } else if (start >= 0 && line.find(what) != std::string::npos) {
                std::size_t delay = line.find("\"delay\":");
                return (f - start) / 60.0 + (delay != std::string::npos ? std::atof(line.c_str() + delay + 8) : 0.0);
            }
        }
        return -1;
    }
    // Runs until the crickets are playing; the seconds that took.
    double RunUntilCricketsPlay(double maxSeconds) {
        for (long f = 1; f <= static_cast<long>(maxSeconds * 60); ++f) {
            engine.Step();
            if (Crickets().IsPlaying()) return f / 60.0;
        }
        return -1;
    }

    engine::Engine engine;
};

TEST_F(NightTransitionTest, NightFallsAtTheSpeedAskedAndTheThemeFollowsTheCrickets) {
    struct Case {
        const char* what;
        bool noMusic;
        float duration;
        float musicVolume;
        double cricketsStart;   // seconds after the call
        double cricketsFull;    // seconds after they start, to the music's volume
        double themeAfterRise;  // seconds from the end of the rise to the night theme; < 0: none
    };
    const Case cases[] = {
        {"a day that starts at night", false, 0.1f, 1, 0.05, 0.1, 0.2},
        {"the schedule's night fall", false, 3, 1, 1.5, 3, 3.1},
        {"music at half volume", false, 3, 0.5f, 1.5, 1.5, 3.1},
        {"music muted", false, 0.1f, 0, 0.05, 0, 0.2},
        {"no music", true, 3, 1, 1.5, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SoundBoard::instance->SetMusicVolume(c.musicVolume);
        engine::SequenceHandle fall = Night().StartSequence(Night().FadeToNight(c.noMusic, c.duration));
        // At once: it counts as night and the look plays its 3 s in the time asked.
        EXPECT_TRUE(Night().isNight);
        EXPECT_TRUE(Night().animator->GetBool("night"));
        EXPECT_NEAR(Night().animator->speed, 3 / c.duration, 1e-3);
        EXPECT_NEAR(RunUntilCricketsPlay(10), c.cricketsStart, 1.5 / 60);
        // They rise by one music volume per `duration`, and stop there (a muted music keeps them silent).
        long rising = 0;
        while (fall.IsRunning() && rising < 20 * 60) {
            EXPECT_LE(Crickets().volume, c.musicVolume + 1e-4f);
            engine.Step();
            ++rising;
        }
        EXPECT_NEAR(rising / 60.0, c.cricketsFull, 1.5 / 60);
        EXPECT_NEAR(Crickets().volume, c.musicVolume, 1e-4f);
        engine.Run(8 * 60);
        if (c.themeAfterRise < 0) {
            EXPECT_LT(SecondsBetween("night", "Theme_Night"), 0);
        } else {
            EXPECT_NEAR(SecondsBetween("night", "Theme_Night"), c.cricketsStart + c.cricketsFull + c.themeAfterRise,
                        2.5 / 60);
            EXPECT_NEAR(SoundBoard::instance->myMusicPlayer->volume, c.musicVolume, 1e-4f);
        }
        EXPECT_TRUE(Night().animator->IsState("Night"));
    }
}

TEST_F(NightTransitionTest, DawnFadesTheCricketsOverAbout4sThenBirdsThenTheRooster2sLater) {
    engine::SequenceHandle fall = Night().StartSequence(Night().FadeToNight(true, 0.1f));
    while (fall.IsRunning()) engine.Step();
    ASSERT_NEAR(Crickets().volume, 1, 1e-4f);
    engine::Trace::ClearCaptured();
    Night().StartSequence(Night().FadeToDay());
    EXPECT_FALSE(Night().isNight);
    EXPECT_FALSE(Night().animator->GetBool("night"));
    EXPECT_FLOAT_EQ(Night().animator->speed, 1);
    engine.Run(8 * 60);
    EXPECT_NEAR(SecondsBetween("day", "\"birds\""), 4, 2.5 / 60);
    EXPECT_NEAR(SecondsBetween("day", "\"rooster\""), 6, 2.5 / 60);
    EXPECT_FALSE(Crickets().IsPlaying());
    EXPECT_TRUE(Night().animator->IsState("Day"));
}

// A player who muted the music in an earlier run starts a day that begins at night: the stored
// volume reaches the day's sound board, so the crickets start and stop rising at once and the
// night theme plays at volume 0.
class StoredVolumeNightTest : public testing::BattleFixture {};

TEST_F(StoredVolumeNightTest, AMutedMusicStoredBeforeTheDayKeepsItsNightSilent) {
    engine::Prefs::SetFloat("musicVolume", 0);
    engine::Prefs::SetFloat("sfxVolume", 0.4f);
    Load(Day({Wave({Enemy(1)})}, 20, 0));  // the first wave comes by night: night falls at once
    SoundBoard& board = *SoundBoard::instance;
    EXPECT_FLOAT_EQ(board.musicVolume, 0);
    EXPECT_FLOAT_EQ(board.sfxVolume, 0.4f);
    engine::AudioSource& crickets = *NightTransition::instance->crickets;
    ASSERT_TRUE(RunUntil([&] { return crickets.IsPlaying(); }, 1));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(crickets.volume, 0);
    std::vector<testing::TraceEvent> night = Events("night");
    std::vector<testing::TraceEvent> theme;
    for (const testing::TraceEvent& e : Events("music"))
        if (e.Field("clip") == "Theme_Night") theme.push_back(e);
    ASSERT_EQ(night.size(), 1u);
    ASSERT_EQ(theme.size(), 1u);
    // Half the fall (0.05 s), no rise at all, then the theme's 0.2 s (it is traced when asked for,
    // with its delay).
    EXPECT_NEAR((theme[0].frame - night[0].frame) / 60.0 + std::atof(theme[0].Field("delay").c_str()), 0.25, 1.5 / 60);
    EXPECT_FLOAT_EQ(board.myMusicPlayer->volume, 0);
    EXPECT_EQ(board.myMusicPlayer->clip->Name(), "Theme_Night");
}

}  // namespace
}  // namespace kivalor
