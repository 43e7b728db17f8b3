// Audio: players and their voices over frames (play, stop, one-shots, delays, pause, looping,
// destruction), what the headless device records, the clip registry, and the synthesiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioClips.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Synth.h"
#include "engine/SynthPresetReader.h"
#include "engine/Time.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"

using namespace engine;
using Kind = HeadlessAudioDevice::Kind;

namespace {

// A clip of a steady non-zero level, `seconds` long at 22050 Hz.
AudioClipRef Tone(const std::string& name, double seconds) {
    // Rounds to the nearest whole frame, so a product that lands just under an integer doesn't
    // lose a frame: 0.5 s gives 11025 frames, 1.0 s gives 22050.
    auto frames = static_cast<std::size_t>(std::lround(seconds * 22050));
    return std::make_shared<AudioClip>(name, 22050, 1, std::vector<std::int16_t>(frames, 1000));
}

// Gives each test its own engine with a recording device in its audio system and one player
// holding a one-second clip. Tests drive the player, step the engine and read back the commands
// the device was sent. One engine frame is 1/60 s, which is where the frame counts in the tests
// come from: 30 frames make 0.5 s.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        auto recorder = std::make_unique<HeadlessAudioDevice>();
        // The raw pointer has to be taken before the move: afterwards the audio system owns the
        // device and `recorder` is empty.
        device = recorder.get();
        engine.GetSystem<AudioSystem>()->SetDevice(std::move(recorder));
        // The callback runs inside this call, so capturing by reference is fine and both pointers
        // are set when it returns. They stay good only as long as the scene keeps the object.
        engine.LoadSceneNow(1, "audio", [&](Scene& s) {
            playerObject = &s.CreateObject("player");
            player = &playerObject->AddComponent<AudioSource>();
        });
        player->clip = Tone("tone", 1.0);
    }
    void TearDown() override {
        // The registry is static and outlives the fixture's engine, so sounds defined in one test
        // would otherwise be found by the next.
        AudioClips::Clear();
        Log::SetQuiet(false);
    }
    // Counts what was recorded since the last device->Clear(), not since the test began; tests
    // clear first when they want the starts of one step alone.
    std::vector<HeadlessAudioDevice::Command> Starts() const { return device->CommandsOf(Kind::Start); }

    Engine engine;
    // Not owned: the audio system holds the device. A test that swaps the device must point this
    // at the new one, or Starts() would read a destroyed object.
    HeadlessAudioDevice* device = nullptr;
    GameObject* playerObject = nullptr;
    AudioSource* player = nullptr;
};

TEST_F(AudioTest, Engine_InstallsTheAudioSystem) {
    Engine withStandardSystems;
    EXPECT_NE(withStandardSystems.GetSystem<AudioSystem>(), nullptr);
}

// A one-second clip ends on the frame where real time × pitch reaches its length; a looping one
// goes on. The time scale doesn't enter into it.
TEST_F(AudioTest, MainVoice_EndsAtLengthOverPitch_LoopGoesOn) {
    struct Case {
        float pitch;
        float timeScale;
        bool loop;
        int lastPlayingFrame;  // for a loop: the frame count to run and still be playing
    };
    // For a clip that ends, the last playing frame is 60 / pitch - 1: pitch 1.5 needs 40 frames to
    // cover one second, so frame 39 still plays. The rows with scale 0.25 and 0 keep 59, the same
    // as at scale 1.
    const Case cases[] = {
        {1.0f, 1.0f, false, 59},  {2.0f, 1.0f, false, 29}, {0.5f, 1.0f, false, 119}, {1.5f, 1.0f, false, 39},
        {1.0f, 0.25f, false, 59}, {1.0f, 0.0f, false, 59}, {1.0f, 1.0f, true, 600},  {2.0f, 1.0f, true, 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + " scale " + std::to_string(c.timeScale) +
                     (c.loop ? " loop" : ""));
        Time::SetTimeScale(c.timeScale);
        engine.Step();  // the time scale takes effect from the next frame
        // Drops the commands of the previous case, its closing Stop among them, so the Finished
        // and Stop counts below belong to this case alone.
        device->Clear();
        player->pitch = c.pitch;
        player->loop = c.loop;
        player->Play();
        engine.Run(c.lastPlayingFrame);
        EXPECT_TRUE(player->IsPlaying());
        // The remainder matters for the loops: 301 frames at pitch 2 cover 10.033 s of a
        // one-second clip, so the position is 0.033. For the others the product stays below 1 and
        // fmod leaves it as it is, as with 59 / 60 = 0.983.
        double expected = std::fmod(c.lastPlayingFrame * static_cast<double>(Time::kFrameStep) * c.pitch, 1.0);
        EXPECT_NEAR(player->PlaybackTime(), expected, 1e-4);
        // This one frame takes a clip that doesn't loop to its full length: 59 + 1 frames at pitch
        // 1 make exactly 1 s.
        engine.Step();
        EXPECT_EQ(player->IsPlaying(), c.loop);
        // A voice that ran out is left to ring out on the device, never cut off.
        EXPECT_EQ(device->CommandsOf(Kind::Finished).size(), c.loop ? 0u : 1u);
        EXPECT_TRUE(device->CommandsOf(Kind::Stop).empty());
        // Ends the looping voice, which would otherwise sound on into the next case.
        player->Stop();
    }
}

TEST_F(AudioTest, Play_RestartsTheMainVoice_StopSilencesEverything) {
    player->Play();
    engine.Run(30);
    player->Play();  // from the start again, as one voice
    EXPECT_NEAR(player->PlaybackTime(), 0.0, 1e-9);
    player->PlayOneShot(Tone("shot", 2.0), 1.0f);
    // The first Play, the second Play and the one-shot. The restart shows up as a Stop and a new
    // Start, not as a Seek.
    ASSERT_EQ(Starts().size(), 3u);
    EXPECT_EQ(device->CommandsOf(Kind::Stop).size(), 1u);  // the first main voice
    EXPECT_EQ(engine.GetSystem<AudioSystem>()->VoiceCount(), 2u);

    // A pending start leaves the sounding voices alone: the restarted main voice and the one-shot
    // are still there for Stop to end, which takes the Stop count from 1 to 3.
    player->PlayDelayed(5.0f);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(engine.GetSystem<AudioSystem>()->VoiceCount(), 0u);
    EXPECT_EQ(device->CommandsOf(Kind::Stop).size(), 3u);  // the restarted main voice and the one-shot
    // The delay of 5 s would be due after 300 frames, so 400 frames run well past it.
    engine.Run(400);
    EXPECT_EQ(Starts().size(), 3u);  // the pending start went with the stop
}

TEST_F(AudioTest, PlayOneShot_OverlapsAndSoundsAtVolumeTimesScale) {
    struct Case {
        float volume;
        float scale;
        bool mute;
        float expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The volume is held to 0..1 before the scale is applied: 1.5 with scale 0.5 gives 0.5, not
    // 0.75. The product is held too, so 1.0 × 2.0 gives 1.0. A negative or NaN scale gives
    // silence, and so does mute.
    const Case cases[] = {
        {0.5f, 0.5f, false, 0.25f}, {0.8f, 1.0f, false, 0.8f}, {1.0f, 2.0f, false, 1.0f}, {1.5f, 0.5f, false, 0.5f},
        {0.8f, 0.0f, false, 0.0f},  {0.6f, 1.0f, true, 0.0f},  {0.7f, nan, false, 0.0f},  {0.7f, -1.0f, false, 0.0f},
    };
    AudioClipRef shot = Tone("shot", 0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.volume) + " scale " + std::to_string(c.scale));
        player->volume = c.volume;
        player->mute = c.mute;
        device->Clear();
        player->PlayOneShot(shot, c.scale);
        // A start is expected even where the loudness comes to 0: a silent one-shot still takes a
        // voice, which the voice count after the loop relies on.
        ASSERT_EQ(Starts().size(), 1u);
        EXPECT_FLOAT_EQ(Starts()[0].volume, c.expected);
        EXPECT_EQ(Starts()[0].clipName, "shot");
        EXPECT_FALSE(Starts()[0].loop);
    }
    // Every one of them still sounds, over each other; only one-shots: the player is playing.
    EXPECT_EQ(engine.GetSystem<AudioSystem>()->VoiceCount(), std::size(cases));
    EXPECT_TRUE(player->IsPlaying());
    // No frame passed inside the loop, so all eight voices started at the same moment and share
    // one end, 30 frames on.
    engine.Run(30);  // 0.5 s: all of them end together
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioTest, VolumeAndPitchChanges_ReachSoundingOneShots) {
    player->volume = 1.0f;
    player->PlayOneShot(Tone("shot", 2.0), 0.5f);
    device->Clear();
    player->volume = 0.4f;
    player->pitch = 1.25f;
    // Both changes are picked up by the one frame and go out in a single Update. The one-shot
    // keeps its own scale of 0.5, so the new volume arrives as 0.4 × 0.5 = 0.2.
    engine.Step();
    auto updates = device->CommandsOf(Kind::Update);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FLOAT_EQ(updates[0].volume, 0.2f);
    EXPECT_FLOAT_EQ(updates[0].pitch, 1.25f);
    engine.Step();
    EXPECT_EQ(device->CommandsOf(Kind::Update).size(), 1u);  // sent on change only
}

TEST_F(AudioTest, PlayDelayed_LaterCallReplacesThePendingOne) {
    player->PlayDelayed(1.0f);
    EXPECT_TRUE(player->IsPlaying());  // a pending start counts: a pool must not take this player
    engine.Run(15);
    player->PlayDelayed(0.5f);  // due 0.75 s after the first call, not 1 s
    // Takes the count to frame 44, one short of the new due time: 15 frames before the second call
    // plus 30 for its 0.5 s make 45.
    engine.Run(29);
    EXPECT_TRUE(Starts().empty());
    engine.Step();
    ASSERT_EQ(Starts().size(), 1u);
    EXPECT_EQ(Starts()[0].frame, 45);
    // Runs on to frame 105, past frame 60, where the first call would have been due had it not
    // been replaced.
    engine.Run(60);
    EXPECT_EQ(Starts().size(), 1u);

    device->Clear();
    player->PlayDelayed(1.0f);
    player->Play();  // Play replaces a pending delayed start too
    // Two seconds, twice the delay, so a delayed start that had survived Play would show up as a
    // second Start.
    engine.Run(120);
    EXPECT_EQ(Starts().size(), 1u);
}

// The delay counts game seconds: it stretches in slow motion and stands still at time scale 0.
TEST_F(AudioTest, PlayDelayed_CountsGameTime) {
    struct Case {
        float timeScale;
        int framesToStart;  // -1: never
    };
    // 0.15 s of game time is 9 frames at scale 1. At 0.25 each frame counts for a quarter, so it
    // takes 0.6 s of real time, or 36 frames.
    const Case cases[] = {{1.0f, 9}, {0.25f, 36}, {0.0f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.timeScale));
        Time::SetTimeScale(c.timeScale);
        // Puts the new scale into effect before the delay starts counting; without it the first
        // counted frame would still run at the old scale.
        engine.Step();
        device->Clear();
        player->PlayDelayed(0.15f);
        int frames = 0;
        // The cap ends the loop for scale 0, where no start ever comes. It has to stay above 36,
        // the longest wait expected.
        while (Starts().empty() && frames < 200) {
            engine.Step();
            ++frames;
        }
        EXPECT_EQ(Starts().empty() ? -1 : frames, c.framesToStart);
        // Also clears the start still pending from the scale 0 case.
        player->Stop();
    }
}

TEST_F(AudioTest, Pause_HoldsVoicesAndDelayedStarts) {
    player->Play();
    // A second player is needed because Play and PlayDelayed on the same player affect each other:
    // Play drops a pending start.
    AudioSource& other = playerObject->GetScene().CreateObject("other").AddComponent<AudioSource>();
    other.clip = Tone("later", 1.0);
    other.PlayDelayed(0.25f);
    // Uses up 6 of the 15 frames that the 0.25 s delay lasts, so the pause falls in the middle of
    // both the voice and the delay.
    engine.Run(6);
    AudioSystem::SetPaused(true);
    EXPECT_TRUE(AudioSystem::Paused());
    double heldAt = player->PlaybackTime();
    engine.Run(600);
    // Compared exactly, not within a tolerance: a paused voice must not advance at all over the
    // 600 frames.
    EXPECT_DOUBLE_EQ(player->PlaybackTime(), heldAt);
    EXPECT_EQ(Starts().size(), 1u);  // the delayed start waits
    EXPECT_TRUE(player->IsPlaying());

    AudioSystem::SetPaused(false);
    // 6 + 8 = 14 unpaused frames, one short of the delay, so the second start must not have come
    // yet.
    engine.Run(8);
    EXPECT_EQ(Starts().size(), 1u);
    engine.Step();  // 6 + 9 unpaused frames: 0.25 s of game time
    EXPECT_EQ(Starts().size(), 2u);
    // One command each for a pause that lasted 600 frames: the device is told when the state
    // changes, not on each frame.
    EXPECT_EQ(device->CommandsOf(Kind::Pause).size(), 1u);
    EXPECT_EQ(device->CommandsOf(Kind::Resume).size(), 1u);
    EXPECT_NEAR(player->PlaybackTime(), 15 * Time::kFrameStep, 1e-5);
}

TEST_F(AudioTest, DestroyedOrDisabledPlayer_StopsItsVoices) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; an action that
        // needs a capture won't convert to it.
        void (*act)(GameObject&, AudioSource&);
    };
    const Case cases[] = {
        {"destroy the object", [](GameObject& o, AudioSource&) { GameObject::Destroy(o); }},
        {"destroy the component", [](GameObject&, AudioSource& a) { GameObject::Destroy(a); }},
        {"deactivate the object", [](GameObject& o, AudioSource&) { o.SetActive(false); }},
        {"disable the component", [](GameObject&, AudioSource& a) { a.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = playerObject->GetScene().CreateObject("doomed");
        auto& a = o.AddComponent<AudioSource>();
        a.clip = Tone("long", 10.0);
        // Looping, and a ten-second one-shot beside it, so neither voice can run out by itself in
        // the single frame that follows. A Stop can then only come from the action.
        a.loop = true;
        a.Play();
        a.PlayOneShot(Tone("shot", 10.0));
        device->Clear();
        c.act(o, a);
        // The stops are checked after a full frame, so they may come at the call or during the
        // frame. After the action `o` and `a` must not be used: in the first two cases they may be
        // gone.
        engine.Step();
        EXPECT_EQ(device->CommandsOf(Kind::Stop).size(), 2u);
        EXPECT_EQ(engine.GetSystem<AudioSystem>()->VoiceCount(), 0u);
    }
}

TEST_F(AudioTest, DisabledPlayer_RefusesToPlay) {
    player->SetEnabled(false);
    player->Play();
    player->PlayOneShot(Tone("shot", 1.0));
    player->PlayDelayed(0.1f);
    // 0.1 s is 6 frames, so 20 frames show that the delayed start was refused and not just late.
    engine.Run(20);
    EXPECT_TRUE(Starts().empty());
    EXPECT_FALSE(player->IsPlaying());
}

// A copy of a live player copies its settings but not its sound; playOnAwake plays on enable.
TEST_F(AudioTest, CopiedPlayer_SilentUnlessPlayOnAwake) {
    player->volume = 0.3f;
    player->Play();
    device->Clear();
    Scene& scene = playerObject->GetScene();
    AudioSource* copy = scene.Instantiate(*playerObject).GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->volume, 0.3f);
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_TRUE(Starts().empty());

    // Set on a player that is already live, this starts nothing by itself. The one Start counted
    // below comes from the new copy, which carries the flag when it is enabled.
    player->playOnAwake = true;
    AudioSource* awake = scene.Instantiate(*playerObject).GetComponent<AudioSource>();
    EXPECT_TRUE(awake->IsPlaying());
    ASSERT_EQ(Starts().size(), 1u);
    EXPECT_FLOAT_EQ(Starts()[0].volume, 0.3f);
}

TEST_F(AudioTest, HeadlessDevice_RecordsWhichClipStartedWhenAndHowLoud) {
    engine.Run(10);
    player->volume = 0.6f;
    player->pitch = 1.1f;
    player->loop = true;
    player->Play();
    engine.Run(5);
    // The seek reaches the device at once, with no frame between it and the Stop. The five frames
    // before it add no commands, as neither volume nor pitch changed, so exactly three are
    // recorded.
    player->SetPlaybackTime(0.5f);
    player->Stop();
    // A reference to the device's own list, not a copy: the Clear further down empties it, so
    // `all` must not be indexed after that.
    const auto& all = device->Commands();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].kind, Kind::Start);
    EXPECT_EQ(all[0].clipName, "tone");
    EXPECT_EQ(all[0].clipId, player->clip->Id());
    EXPECT_EQ(all[0].frame, 10);
    EXPECT_NEAR(all[0].gameTime, 10 * Time::kFrameStep, 1e-6);
    EXPECT_FLOAT_EQ(all[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(all[0].pitch, 1.1f);
    EXPECT_TRUE(all[0].loop);
    EXPECT_EQ(all[1].kind, Kind::Seek);
    EXPECT_DOUBLE_EQ(all[1].offset, 0.5);
    EXPECT_EQ(all[2].kind, Kind::Stop);
    EXPECT_EQ(all[1].voice, all[0].voice);
    EXPECT_EQ(HeadlessAudioDevice::Describe(all[0]), "frame 10 start voice 1 clip 'tone' volume 0.6 pitch 1.1 loop");

    std::vector<Kind> heard;
    // With false as the second argument the commands go to the listener and aren't kept as well:
    // the recorded list is still empty after the Play below.
    device->SetListener([&](const HeadlessAudioDevice::Command& c) { heard.push_back(c.kind); }, false);
    device->Clear();
    player->Play();
    EXPECT_EQ(heard, std::vector<Kind>{Kind::Start});
    EXPECT_TRUE(device->Commands().empty());
    device->SetListener(nullptr, false);  // the engine stops the sound after `heard` is gone
}

// A device swapped in while sounds play picks them up where they are.
TEST_F(AudioTest, SetDevice_CarriesSoundingVoicesOver) {
    player->Play();
    engine.Run(30);
    std::vector<Kind> toldTheOldOne;
    device->SetListener([&](const HeadlessAudioDevice::Command& c) { toldTheOldOne.push_back(c.kind); });
    auto next = std::make_unique<HeadlessAudioDevice>();
    HeadlessAudioDevice* second = next.get();
    engine.GetSystem<AudioSystem>()->SetDevice(std::move(next));
    // SetDevice has destroyed the device this pointed at, and its listener with it, so the
    // listener can't write to `toldTheOldOne` once the test has returned.
    device = second;  // the old one is gone
    EXPECT_EQ(toldTheOldOne, std::vector<Kind>{Kind::Stop});
    auto starts = second->CommandsOf(Kind::Start);
    ASSERT_EQ(starts.size(), 1u);
    // 30 frames at pitch 1 are half a second in. An offset of 0 here would mean the sound began
    // again on the new device.
    EXPECT_NEAR(starts[0].offset, 0.5, 1e-5);
}

// ---- the clip registry ----

TEST_F(AudioTest, MissingSound_PlaysSilenceAndWarnsOnce) {
    int warnings = 0;
    // Listeners get messages even though SetUp made the log quiet. The filter looks for the quoted
    // name, so other warnings don't count.
    int id = Log::AddListener([&](LogKind kind, std::string_view message, std::string_view) {
        if (kind == LogKind::Warning && message.find("'no-such-sound'") != std::string_view::npos) ++warnings;
    });
    AudioClipRef first = AudioClips::Get("no-such-sound");
    AudioClipRef second = AudioClips::Get("no-such-sound");
    Log::RemoveListener(id);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(first->IsSilentStandIn());
    EXPECT_DOUBLE_EQ(first->Length(), AudioClips::kSilentStandInSeconds);
    EXPECT_FALSE(AudioClips::Has("no-such-sound"));
    player->PlayOneShot(first);
    EXPECT_TRUE(player->IsPlaying());

    // Defined later, the name gets its real sound.
    EXPECT_TRUE(
        AudioClips::LoadPresetText("[no-such-sound]\n[[no-such-sound.voice]]\nfreq = 440\n", "late.toml").empty());
    // Needs a fresh Get: `first` is a shared pointer that still holds the silent clip after the
    // name is defined.
    EXPECT_FALSE(AudioClips::Get("no-such-sound")->IsSilentStandIn());
}

TEST_F(AudioTest, Registry_RendersAtFirstUseAndRefusesRedefinition) {
    const char* kText = "[beep]\n[[beep.voice]]\nfreq = 880\n";
    EXPECT_TRUE(AudioClips::LoadPresetText(kText, "a.toml").empty());
    EXPECT_TRUE(AudioClips::Has("beep"));
    AudioClipRef beep = AudioClips::Get("beep");
    EXPECT_EQ(beep, AudioClips::Get("beep"));  // one clip, made once
    // Still 1 although the clip was fetched twice above: Get makes the clip without rendering it.
    // The second call finds nothing left to render and returns 0.
    EXPECT_EQ(AudioClips::RenderAll(), 1u);
    EXPECT_EQ(AudioClips::RenderAll(), 0u);

    std::vector<std::string> logged;
    int id = Log::AddListener([&](LogKind kind, std::string_view message, std::string_view) {
        if (kind == LogKind::Error) logged.emplace_back(message);
    });
    // The same text under another file name, so the message can name both places: where the
    // refused definition stands and where the first one is.
    auto errors = AudioClips::LoadPresetText(kText, "b.toml");
    Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "b.toml:1: sound 'beep' is already defined at a.toml:1");
    EXPECT_EQ(logged, errors);  // a normal run hears of it too, not only a data check
    // A refused definition leaves the first clip in place, the same object as before.
    EXPECT_EQ(AudioClips::Get("beep"), beep);

    AudioClips::Add(Tone("beep", 0.5));  // code wins over a preset
    EXPECT_DOUBLE_EQ(AudioClips::Get("beep")->Length(), 0.5);
}

TEST_F(AudioTest, DemoSounds_LoadCleanAndRender) {
    auto errors = AudioClips::LoadPresetFile("data/sounds/demo.toml");
    EXPECT_EQ(errors, std::vector<std::string>{});
    for (const char* name : {"click", "pop", "fireball", "bell", "jingle", "groove"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(AudioClips::Has(name));
        AudioClipRef clip = AudioClips::Get(name);
        EXPECT_EQ(clip->SampleRate(), Synth::kSampleRate);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GT(clip->Length(), 0.0);
    }
    // 16 beats at 132 a minute are about 7.27 s. The half second allowed here is far wider than
    // for the groove, whose 8 beats at 120 must come to 4 s within one sample.
    EXPECT_NEAR(AudioClips::Get("jingle")->Length(), 16 * 60.0 / 132, 0.5);  // four bars of 4/4
    EXPECT_NEAR(AudioClips::Get("groove")->Length(), 8 * 60.0 / 120, 1.0 / Synth::kSampleRate);
}

TEST(AudioClipTest, BadFormats_GiveAnEmptyClip) {
    Log::SetQuiet(true);
    AudioClip badChannels("x", 22050, 3, std::vector<std::int16_t>(30, 5));
    AudioClip badRate("y", 0, 1, std::vector<std::int16_t>(30, 5));
    // 31 samples in two channels make 15 whole frames; the odd sample at the end is dropped and
    // the rest of the clip is kept.
    AudioClip halfFrame("z", 22050, 2, std::vector<std::int16_t>(31, 5));
    Log::SetQuiet(false);
    EXPECT_EQ(badChannels.FrameCount(), 0u);
    EXPECT_EQ(badRate.FrameCount(), 0u);
    EXPECT_EQ(halfFrame.FrameCount(), 15u);
    // Values beyond -1..1 are held to the range and NaN becomes 0. The 0.5 is compared within a
    // tolerance because 16-bit samples can't hold it exactly.
    auto fromFloat = AudioClip::FromFloat("f", 22050, 1, {2.0f, -2.0f, std::nanf(""), 0.5f});
    EXPECT_FLOAT_EQ(fromFloat->Sample(0), 1.0f);
    EXPECT_FLOAT_EQ(fromFloat->Sample(1), -1.0f);
    EXPECT_FLOAT_EQ(fromFloat->Sample(2), 0.0f);
    EXPECT_NEAR(fromFloat->Sample(3), 0.5f, 1e-4);
    // Reading past the last sample gives 0 instead of failing.
    EXPECT_FLOAT_EQ(fromFloat->Sample(99), 0.0f);
    EXPECT_NE(badChannels.Id(), badRate.Id());
}

}  // namespace
