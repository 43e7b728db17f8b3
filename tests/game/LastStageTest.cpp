// The last day's two stages on a day of one still walker as the machine's wave: the talk for a player
// who has not seen it (or says "yes" to seeing it again), in its order, with the machine's wave and
// the stored tutorialDone only after the crystal screen's confirmation; and a "no", early or late,
// which skips the talk and brings the machine 23 s into the boss's music, the screen opened once.
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "audio/SoundBoard.h"
#include "battle/NightTransition.h"
#include "content/BackgroundDragon.h"
#include "content/Scenes.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "progression/CrystalManagerUI.h"

namespace kivalor::testing {
namespace {

class LastStageTest : public TutorialTest {
protected:
    void LoadLastDay(int tutorialDone) {
        RegisterScenes();  // the campaign's build list: the opening tells the days by it
        GameSettings::SetTutorialDone(tutorialDone);
        DayData day = Day({Wave({Enemy(1, kStill)}), Wave({Enemy(1, kStill)}, 2)}, 1);
        day.day = Tutorial::kLastStageDay;
        Load(day, Tutorial::kLastStageDay);
        engine.Step();
    }
    static std::vector<std::string> Said() {
        std::vector<std::string> ids;
        for (const TraceEvent& e : Events("dialogue")) ids.push_back(e.Field("id"));
        return ids;
    }
    static std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (const TraceEvent& e : Events("last_stage")) steps.push_back(e.Field("step"));
        return steps;
    }
    static long FrameOfStep(const char* step) {
        for (const TraceEvent& e : Events("last_stage")) {
            if (e.Field("step") == step) return e.frame;
        }
        return -1;
    }
    static bool MachineAwake() {
        engine::GameObject* dragon = engine::Scene::Current()->Find(BackgroundDragon::kName);
        return dragon != nullptr && dragon->GetComponent<engine::Animator>()->Enabled();
    }
    static std::string MusicPlaying() {
        const engine::AudioSource& music = *SoundBoard::instance->myMusicPlayer;
        return music.IsPlaying() && music.clip ? music.clip->Name() : "";
    }
    void Confirm() { ClickScreen(CrystalManagerUI::instance->playControl->GetComponent<engine::Button>()->ScreenCenter()); }
};

TEST_F(LastStageTest, TheTalkComesFirstAndTheMachineOnlyAfterTheCrystalScreensConfirmation) {
    struct Case {
        const char* what;
        int tutorialDone;
        bool askedFirst;  // seen already: asked, and says "yes"
    };
    const Case cases[] = {{"a fresh player", -1, false}, {"day 29 seen", 29, false}, {"seen, yes again", 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Trace::ClearCaptured();
        LoadLastDay(c.tutorialDone);
        ASSERT_TRUE(Tutorial::isOn);
        EXPECT_TRUE(NightTransition::instance->isNight) << "night falls at once";
        EXPECT_FALSE(MachineAwake());
        if (c.askedFirst) {
            ASSERT_TRUE(Driver().RepeatWindowOpen());
            RunSeconds(1);
            Answer(true);
        }
        bool musicBeforeTheMachine = false;
        ASSERT_TRUE(RunListening(
            [&] {
                musicBeforeTheMachine = musicBeforeTheMachine || (FrameOfStep("boss_music") < 0 && !MusicPlaying().empty());
                return CrystalManagerUI::instance->PanelUp();
            },
            80));
        EXPECT_FALSE(musicBeforeTheMachine) << "silence from the night's fall to the boss's theme";
        EXPECT_EQ(Said(), (std::vector<std::string>{"lesson.day30_0", "lesson.day30_1", "lesson.day30_2",
                                                    "lesson.day30_3"}));
        EXPECT_EQ(Steps(), (std::vector<std::string>{"dawn", "banner", "steam", "background_dragon", "boss_music"}));
        EXPECT_FALSE(NightTransition::instance->isNight);
        EXPECT_TRUE(MachineAwake());
        EXPECT_EQ(MusicPlaying(), "Theme_Boss");

        // The screen waits for the player, and so does the machine.
        RunSeconds(5);
        EXPECT_EQ(Count("spawn"), 0u);
        EXPECT_EQ(GameSettings::TutorialDone(), c.tutorialDone);
        EXPECT_TRUE(Tutorial::isOn);
        Confirm();
        EXPECT_EQ(GameSettings::TutorialDone(), Tutorial::kLastStageDay);
        EXPECT_FALSE(Tutorial::isOn);
        RunSeconds(3);
        ASSERT_EQ(Count("spawn"), 1u) << "the machine's wave, sent once";
        EXPECT_EQ(Events("spawn").front().Int("lane"), 3);
        EXPECT_FALSE(Status().DayStarted()) << "no clock runs on the boss's day";
        EXPECT_EQ(Count("crystal_screen"), 2u) << "opened and confirmed, once";
        EXPECT_EQ(Steps().back(), "boss_wave");
    }
}

TEST_F(LastStageTest, NoSkipsTheTalkAndTheMachineComes23sIntoTheBossMusic) {
    struct Case {
        const char* what;
        double answerAt;  // the opening ends about 3 s in
    };
    const Case cases[] = {{"no during the opening, confirmed before its end", 0.6}, {"no after the opening", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Trace::ClearCaptured();
        LoadLastDay(Tutorial::kLastStageDay);
        RunSeconds(c.answerAt);
        Answer(false);
        ASSERT_TRUE(RunUntil([] { return CrystalManagerUI::instance->PanelUp(); }, 5));
        Confirm();
        ASSERT_TRUE(RunUntil([] { return Count("spawn") == 1; }, 40));
        const long bossMusic = FrameOfStep("boss_music");
        ASSERT_GE(bossMusic, 0);
        // 23 s of music, then the record's own second.
        EXPECT_NEAR(static_cast<double>(Events("spawn").front().frame - bossMusic) / 60.0, 23 + 1, 0.1);
        EXPECT_GT(bossMusic, FrameOfStep("banner")) << "the music after the banner";
        EXPECT_TRUE(Said().empty()) << "no talk";
        EXPECT_EQ(Stages(), (std::vector<std::string>{"LastStageNoCutscene start", "LastStageNoCutscene end"}));
        EXPECT_EQ(GameSettings::TutorialDone(), Tutorial::kLastStageDay);
        EXPECT_TRUE(MachineAwake()) << "the banner woke it";
        EXPECT_FALSE(NightTransition::instance->isNight);
        EXPECT_EQ(MusicPlaying(), "Theme_Boss");
        RunSeconds(20);
        EXPECT_EQ(Count("crystal_screen"), 2u) << "the screen opened once: the opening leaves it alone";
        EXPECT_FALSE(Status().DayStarted()) << "the ordinary schedule never starts";
        EXPECT_EQ(Count("spawn"), 1u);
    }
}

}  // namespace
}  // namespace kivalor::testing
