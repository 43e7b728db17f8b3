// The sound board: its pools and the ids they hand out, the random pitch of voices, delayed effects
// that replace each other, the music's fade, and volumes that reach only the next sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundBoard.h"
#include "engine/AudioClips.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"
#include "progression/GameSettings.h"

namespace kivalor {
namespace {

using engine::AudioClip;
using engine::HeadlessAudioDevice;

// The real board and audio system run here against a headless device, which records the commands
// it gets. Tests can therefore check both the players' state and what reached the device.
class SoundBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Silent clips of 2 seconds stand under the names the board looks up, so no sound files
        // are needed. They must be added before Build, because the board finds its clips by name.
        for (const std::string& name : SoundBoard::ClipNames()) engine::AudioClips::Add(AudioClip::Silent(name, 2.0));
        auto owned = std::make_unique<HeadlessAudioDevice>();
        // The audio system takes ownership on the next line; this plain pointer is kept to read
        // the recorded commands.
        device = owned.get();
        engine.GetSystem<engine::AudioSystem>()->SetDevice(std::move(owned));
        Build(3);
    }
    // Loads a new scene with a new board, so a pointer into the earlier board must not be used
    // afterwards. The three main players are made as the board's children and told apart by their
    // first letter.
    void Build(int sceneIndex) {
        engine.LoadSceneNow(sceneIndex, "sounds", [&](engine::Scene& s) {
            engine::GameObject& o = s.CreateObject("Sound Board");
            board = &o.AddComponent<SoundBoard>();
            for (const char* name : {"SFX Player", "Voice Player", "Music Player"}) {
                auto& player = s.CreateObject(name, &o).AddComponent<engine::AudioSource>();
                if (name[0] == 'S')
                    board->mySFXPlayer = player;
                else if (name[0] == 'V')
                    board->myVoicePlayer = player;
                else
                    board->myMusicPlayer = player;
            }
        });
        // The pools are looked at after this step, which gives the new board its first frame.
        engine.Step();
    }
    std::vector<HeadlessAudioDevice::Command> Starts() const {
        return device->CommandsOf(HeadlessAudioDevice::Kind::Start);
    }

    engine::Engine engine;
    HeadlessAudioDevice* device = nullptr;
    SoundBoard* board = nullptr;
};

TEST_F(SoundBoardTest, PoolsAreCopiesOfTheMainPlayersNamedInOrder) {
    // The children's order is part of the check: the three main players, then five voice copies,
    // then three effect copies.
    std::vector<std::string> names;
    for (engine::Transform* child : board->transform().Children()) names.push_back(child->gameObject().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"SFX Player", "Voice Player", "Music Player", "Voice Player 0",
                                               "Voice Player 1", "Voice Player 2", "Voice Player 3", "Voice Player 4",
                                               "SFX Player 0", "SFX Player 1", "SFX Player 2"}));
    for (auto& v : board->voices) {
        EXPECT_TRUE(v);
    }
    for (auto& s : board->sfx) {
        EXPECT_TRUE(s);
    }
    EXPECT_TRUE(board->cheer && board->Theme_Fail) << "every named clip is found by its name";
}

// Every scene sounds at the stored volumes from its start (a day, the ending as well as the start
// screen); a volume never stored leaves the designed one.
TEST_F(SoundBoardTest, EveryScenesBoardTakesTheStoredVolumes) {
    struct Case {
        int scene;
        float storedMusic;  // -1: never stored
        float music;
    };
    // The row with a stored 0 matters: silence chosen by the player must not be mistaken for a
    // volume that was never stored, which gives 1.
    const Case cases[] = {{0, 0.3f, 0.3f}, {0, -1, 1}, {4, 0.3f, 0.3f}, {4, 0, 0}, {31, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " stored music " + std::to_string(c.storedMusic));
        GameSettings::ResetToInitialValues();
        // With -1 nothing is written, so the setting stays unstored after the reset.
        if (c.storedMusic > -1) GameSettings::SetMusicVolume(c.storedMusic);
        GameSettings::SetSfxVolume(0.6f);
        // Built after the settings are stored, since the board takes its volumes at the start of
        // its scene.
        Build(c.scene);
        EXPECT_FLOAT_EQ(board->musicVolume, c.music);
        EXPECT_FLOAT_EQ(board->myMusicPlayer->volume, c.music);
        EXPECT_FLOAT_EQ(board->sfxVolume, 0.6f);
        EXPECT_FLOAT_EQ(board->mySFXPlayer->volume, 0.6f);
        EXPECT_FLOAT_EQ(board->voiceVolume, 1) << "never stored";
    }
    GameSettings::ResetToInitialValues();
}

TEST_F(SoundBoardTest, OnlyTwoEffectsAndFourVoicesCanBeStoppedByTheirId) {
    // The effects loop, so a player stays busy until it is stopped and the ids run out in a known
    // order.
    EXPECT_EQ(board->PlaySFXAndGetID(board->steamEngine, 0, true), 0);
    EXPECT_EQ(board->PlaySFXAndGetID(board->steamEngine, 0, true), 1);
    EXPECT_EQ(board->PlaySFXAndGetID(board->steamEngine, 0, true), -1) << "the third pool player is never handed out";
    EXPECT_TRUE(board->mySFXPlayer->IsPlaying()) << "it still sounds, on the main player";
    // -1 is what a refused request returns, so handing it back must stop nothing. 2 is a place in
    // the pool that has no id, and it must be ignored too.
    board->StopSFX(-1);
    board->StopSFX(2);
    EXPECT_TRUE(board->sfx[0]->IsPlaying() && board->sfx[1]->IsPlaying());
    board->StopSFX(0);
    EXPECT_FALSE(board->sfx[0]->IsPlaying());
    EXPECT_EQ(board->PlaySFXAndGetID(board->steamEngine, 0, true), 0) << "a stopped player is free again";

    // Voices follow the same pattern, but the spare one differs: the fifth voice plays on the
    // pool's last player, while the third effect went to the main player.
    for (int i = 0; i < SoundBoard::kVoiceIds; ++i) {
        EXPECT_EQ(board->PlayVoiceAndGetID(board->rogueEnter1, 0, true), i);
    }
    EXPECT_EQ(board->PlayVoiceAndGetID(board->rogueEnter1, 0, true), -1);
    EXPECT_TRUE(board->voices[4]->IsPlaying()) << "the fifth voice player takes it";
    board->StopVoice(4);
    EXPECT_TRUE(board->voices[4]->IsPlaying()) << "and it can't be stopped by an id";
    board->StopVoice(3);
    EXPECT_FALSE(board->voices[3]->IsPlaying());
}

TEST_F(SoundBoardTest, VoicesWithoutARangeSoundBetween093And107) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        // With all voices stopped, the next one goes to player 0, whose pitch is read below.
        for (auto& v : board->voices) v->Stop();
        // The range {0, 0} means that none was given, so the pitch comes from the default limits.
        // Forty seeds try different random values.
        board->PlayVoice(board->mascotBeepA, 0, {0, 0}, 1);
        float pitch = board->voices[0]->pitch;
        EXPECT_GE(pitch, SoundBoard::kPitchLow);
        EXPECT_LE(pitch, SoundBoard::kPitchHigh);
    }
    board->voices[0]->Stop();
    board->PlayVoice(board->mascotBeepA, 0, {1.4f, 1.5f}, 1);
    EXPECT_GE(board->voices[0]->pitch, 1.4f);
    EXPECT_LE(board->voices[0]->pitch, 1.5f);
}

TEST_F(SoundBoardTest, ALaterDelayedEffectReplacesOneStillWaiting) {
    board->PlaySFX(board->rooster, 0.5f, 1);
    // Ten frames are about 0.17 s, less than the delay of 0.5 s, so the rooster is still waiting
    // when the birds are asked for.
    engine.Run(10);
    board->PlaySFX(board->birds, 0.5f, 1);
    // One more second is past both delays. If the first effect had survived, there would be two
    // starts.
    engine.Run(60);
    std::vector<HeadlessAudioDevice::Command> starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].clipName, "birds");
}

TEST_F(SoundBoardTest, TheMusicFadesOutInGameTimeAndStops) {
    board->musicVolume = 0.8f;
    board->PlayMusic(board->Theme_Battle, 0, true);
    engine::AudioSource& music = *board->myMusicPlayer;
    EXPECT_FLOAT_EQ(music.volume, 0.8f);
    board->MusicFadeOut(1);
    // Half a second at 0.8 a second takes off 0.4 and leaves 0.4.
    engine.Run(30);
    EXPECT_NEAR(music.volume, 0.4f, 0.02f) << "0.8 a second";
    engine::Time::SetTimeScale(0);  // paused: the fade stands still
    engine.Run(60);
    EXPECT_NEAR(music.volume, 0.4f, 0.02f);
    EXPECT_TRUE(music.IsPlaying());
    engine::Time::SetTimeScale(1);
    // The other 0.4 needs 30 more frames; two extra leave room for rounding and for the stop
    // itself.
    engine.Run(32);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SoundBoardTest, AnIntroThenItsMainPartAfterADelay) {
    board->PlayMusic(board->Theme_VictoryIn, 0, true);
    board->PlayMusic(board->Theme_VictoryOut, 3.95f, true);
    // After 3 s the delay of 3.95 s is not over, so the intro must still be set. The next 60
    // frames bring the time to 4 s, just past it.
    engine.Run(60 * 3);
    EXPECT_EQ(board->myMusicPlayer->clip, board->Theme_VictoryIn);
    engine.Run(60);
    EXPECT_EQ(board->myMusicPlayer->clip, board->Theme_VictoryOut);
    EXPECT_TRUE(board->myMusicPlayer->loop);
}

// The trace hears music as it does effects: when it is asked for, with its delay, and once; and it
// hears the music told to stop, at once or with a fade.
TEST_F(SoundBoardTest, TheTraceHearsTheMusicAskedForWithItsDelayAndItsStops) {
    engine::Trace::ClearCaptured();
    engine::Trace::SetCapture(true);
    board->PlayMusic(board->Theme_VictoryIn, 0, true);
    board->PlayMusic(board->Theme_VictoryOut, 3.95f, true);
    engine.Run(60 * 5);  // the delayed part starts meanwhile
    board->StopMusic();
    board->MusicFadeOut(1.5f);
    engine::Trace::SetCapture(false);
    std::vector<std::string> music;
    for (const std::string& line : engine::Trace::Captured()) {
        // The pattern has no closing quote on purpose, so it matches both music and music_stop.
        if (line.find("\"ev\":\"music") == std::string::npos) continue;
        // Whatever stands before the event's name in the line is cut off, so the comparison rests
        // on the event and its own fields.
        music.push_back(line.substr(line.find("\"ev\":")));
    }
    // The delayed part appears once, right after the intro and with its delay, although it began
    // to sound seconds later. The fade is reported even though the music had already been stopped.
    EXPECT_EQ(music, (std::vector<std::string>{
                         "\"ev\":\"music\",\"clip\":\"Theme_VictoryIn\"}",
                         "\"ev\":\"music\",\"clip\":\"Theme_VictoryOut\",\"delay\":3.95}",
                         "\"ev\":\"music_stop\"}",
                         "\"ev\":\"music_stop\",\"fade\":1.5}",
                     }));
}

TEST_F(SoundBoardTest, AVoiceVolumeChangeReachesTheNextVoiceOnly) {
    board->PlayVoice(board->soldierEnter1, 0, {0, 0}, 1);
    engine.Step();
    board->SetVoiceVolume(0.3f);
    engine.Step();
    board->PlayVoice(board->soldierEnter2, 0, {0, 0}, 1);
    engine.Step();
    std::vector<HeadlessAudioDevice::Command> starts = Starts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_FLOAT_EQ(starts[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(starts[1].volume, 0.3f);
    // Should the device get updates for the first voice, they must still carry the old volume.
    // Voices are matched by the device's own number, not by clip.
    for (const auto& u : device->CommandsOf(HeadlessAudioDevice::Kind::Update)) {
        if (u.voice == starts[0].voice) {
            EXPECT_FLOAT_EQ(u.volume, 1.0f) << "the sounding voice keeps its volume";
        }
    }
    EXPECT_FLOAT_EQ(GameSettings::VoiceVolume(), 0.3f) << "and the setting is stored";
}

TEST_F(SoundBoardTest, AOneShotEffectSoundsAtTheSquareOfItsVolume) {
    board->SetSFXVolume(0.5f);
    board->PlaySFX(board->cheer, 0, 0.8f);
    engine.Step();
    std::vector<HeadlessAudioDevice::Command> starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    // The board's 0.5 times the effect's 0.8 is 0.4, and that factor counts twice, so the device
    // hears 0.16.
    EXPECT_NEAR(starts[0].volume, 0.4f * 0.4f, 1e-5f);
}

}  // namespace
}  // namespace kivalor
