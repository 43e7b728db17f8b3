// Sounds made when first needed: a clip handed out knows its length before any sample exists, its
// samples are the same however the work is sliced, a run without a sound card makes none, and with
// one a long clip that starts before it is made waits for its samples instead of holding up a frame.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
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
#include "engine/backend/headless/HeadlessAudioDevice.h"

using namespace engine;
using Kind = HeadlessAudioDevice::Kind;

namespace {

const std::vector<SynthPreset>& DemoPresets() {
    static const std::vector<SynthPreset> presets = SynthPresetReader::ReadFile("data/sounds/demo.toml").presets;
    return presets;
}

// Records like the headless device but says it plays samples, as a sound card does.
class CardLikeDevice : public HeadlessAudioDevice {
public:
    bool PlaysSamples() const override { return true; }
};

TEST(AudioLaterTest, SlicedRender_GivesTheSameSamplesAsAWholeOne) {
    ASSERT_FALSE(DemoPresets().empty()) << "data/sounds/demo.toml: run from the repository root";
    for (const SynthPreset& preset : DemoPresets()) {
        SCOPED_TRACE(preset.name);
        AudioClipRef whole = Synth::Render(preset);
        AudioClipRef later = Synth::RenderLater(preset);
        EXPECT_FALSE(later->IsRendered());
        EXPECT_EQ(later->FrameCount(), whole->FrameCount());  // known before any sample is made
        EXPECT_DOUBLE_EQ(later->Length(), whole->Length());
        int slices = 1;
        while (!later->RenderSome(300)) ++slices;
        EXPECT_TRUE(later->IsRendered());
        EXPECT_EQ(later->Pcm16(), whole->Pcm16());
        EXPECT_EQ(later->Name(), preset.name);
        if (preset.name == "jingle") {
            EXPECT_GT(slices, 10);  // a tune is made over many frames
        }
    }
    // Read directly, a clip is made at once.
    AudioClipRef read = Synth::RenderLater(DemoPresets().front());
    EXPECT_FLOAT_EQ(read->Sample(10), Synth::Render(DemoPresets().front())->Sample(10));
    EXPECT_TRUE(read->IsRendered());
}

class AudioLaterScene : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        ASSERT_TRUE(AudioClips::LoadPresetFile("data/sounds/demo.toml").empty());
    }
    void TearDown() override {
        AudioClips::Clear();
        Log::SetQuiet(false);
    }
    // A scene with one player of `clip` that starts on its first frame.
    AudioSource& Start(const char* clip) {
        AudioSource* made = nullptr;
        engine.LoadSceneNow(1, "audio", [&](Scene& s) {
            made = &s.CreateObject("player").AddComponent<AudioSource>();
            made->clip = AudioClips::Get(clip);
            made->playOnAwake = true;
        });
        return *made;
    }
    // Samples are made once per display frame of real time: frames are run at about that pace
    // until the condition holds (or a generous while has passed).
    void RunUntil(const std::function<bool()>& done) {
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            engine.Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    HeadlessAudioDevice& Use(std::unique_ptr<HeadlessAudioDevice> device) {
        HeadlessAudioDevice& d = *device;
        engine.GetSystem<AudioSystem>()->SetDevice(std::move(device));
        return d;
    }

    Engine engine;
};

TEST_F(AudioLaterScene, WithoutASoundCard_NothingIsMade) {
    HeadlessAudioDevice& device = Use(std::make_unique<HeadlessAudioDevice>());
    AudioSource& player = Start("jingle");
    AudioClipRef shot = AudioClips::Get("pop");
    player.PlayOneShot(shot);
    engine.Run(120);
    ASSERT_EQ(device.CommandsOf(Kind::Start).size(), 2u);  // told at once, as before
    EXPECT_EQ(device.CommandsOf(Kind::Start)[0].clipName, "jingle");
    EXPECT_FALSE(player.clip->IsRendered());
    EXPECT_FALSE(shot->IsRendered());
    EXPECT_FALSE(AudioClips::Get("groove")->IsRendered());
}

TEST_F(AudioLaterScene, WithASoundCard_ALongClipWaitsForItsSamples_AShortOneIsMadeAtOnce) {
    ASSERT_GE(AudioClips::Get("jingle")->Length(), AudioSystem::kWaitForSamplesSeconds);
    HeadlessAudioDevice& device = Use(std::make_unique<CardLikeDevice>());
    AudioSource& player = Start("jingle");
    AudioClipRef shot = AudioClips::Get("pop");
    player.PlayOneShot(shot);
    ASSERT_EQ(device.CommandsOf(Kind::Start).size(), 1u);
    EXPECT_EQ(device.CommandsOf(Kind::Start)[0].clipName, "pop");  // a card reads its samples at once
    EXPECT_TRUE(player.IsPlaying());                               // the game's side of it has started

    RunUntil([&] { return device.CommandsOf(Kind::Start).size() >= 2; });
    ASSERT_EQ(device.CommandsOf(Kind::Start).size(), 2u);
    HeadlessAudioDevice::Command tune = device.CommandsOf(Kind::Start)[1];
    EXPECT_EQ(tune.clipName, "jingle");
    EXPECT_DOUBLE_EQ(tune.offset, 0.0);  // heard from its beginning
    EXPECT_TRUE(tune.loop == player.loop);
    EXPECT_TRUE(player.clip->IsRendered());

    // The other clips handed out are made ahead, a little each frame.
    AudioClipRef later = AudioClips::Get("groove");
    RunUntil([&] { return later->IsRendered(); });
    EXPECT_TRUE(later->IsRendered());
}

// The window opens its sound card after the first frame: what already sounds moves over to it, a
// short clip at once from where it is, a long one from its beginning once made.
TEST_F(AudioLaterScene, ASoundCardOpenedLater_TakesOverWhatSounds) {
    AudioSource& player = Start("jingle");
    AudioClipRef shot = AudioClips::Get("bell");
    player.PlayOneShot(shot);
    engine.Run(10);
    HeadlessAudioDevice& card = Use(std::make_unique<CardLikeDevice>());
    ASSERT_EQ(card.CommandsOf(Kind::Start).size(), 1u);
    EXPECT_EQ(card.CommandsOf(Kind::Start)[0].clipName, "bell");
    EXPECT_NEAR(card.CommandsOf(Kind::Start)[0].offset, 10.0 / 60, 1e-4);
    RunUntil([&] { return card.CommandsOf(Kind::Start).size() >= 2; });
    ASSERT_EQ(card.CommandsOf(Kind::Start).size(), 2u);
    EXPECT_EQ(card.CommandsOf(Kind::Start)[1].clipName, "jingle");
    EXPECT_DOUBLE_EQ(card.CommandsOf(Kind::Start)[1].offset, 0.0);
}

TEST_F(AudioLaterScene, AWaitingClipStoppedBeforeItIsMade_NeverStarts) {
    HeadlessAudioDevice& device = Use(std::make_unique<CardLikeDevice>());
    AudioSource& player = Start("jingle");
    player.Stop();
    for (int frame = 0; frame < 40; ++frame) {
        engine.Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(device.CommandsOf(Kind::Start).empty());
}

TEST_F(AudioLaterScene, Registry_MakesNothingUntilAsked) {
    AudioClipRef bell = AudioClips::Get("bell");
    EXPECT_FALSE(bell->IsRendered());
    std::size_t sounds = AudioClips::Names().size();
    EXPECT_EQ(AudioClips::RenderAll(), sounds);
    EXPECT_TRUE(bell->IsRendered());
    EXPECT_EQ(AudioClips::Get("bell"), bell);
    EXPECT_EQ(AudioClips::RenderAll(), 0u);
    EXPECT_TRUE(AudioClips::RenderAhead(0.001));  // nothing left
}

}  // namespace
