// The OpenAL device: without a sound card the game goes on silently; with one (openal-soft's
// null driver stands in for it here) voices take pooled sources, give them back, and pause.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/backend/glfw/OpenAlDevice.h"

using namespace engine;

namespace {

AudioClipRef Tone(double seconds) {
    auto frames = static_cast<std::size_t>(seconds * 22050);
    return std::make_shared<AudioClip>("tone", 22050, 1, std::vector<std::int16_t>(frames, 3000));
}

class OpenAlDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // openal-soft's null driver, unless the run chose a driver itself (CTest sets this too).
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
};

TEST_F(OpenAlDeviceTest, NoDevice_WarnsOnceAndRunsSilently) {
    std::vector<std::string> warnings;
    int id = Log::AddListener([&](LogKind kind, std::string_view message, std::string_view) {
        if (kind == LogKind::Warning) warnings.emplace_back(message);
    });
    Log::SetQuiet(true);
    auto missing = std::make_unique<OpenAlDevice>("kivalor: no such device");
    Log::SetQuiet(false);
    Log::RemoveListener(id);
    EXPECT_TRUE(missing->IsSilent());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("the game runs without sound"), std::string::npos) << warnings[0];

    // The players behave as ever on a silent device.
    Engine engine;
    engine.GetSystem<AudioSystem>()->SetDevice(std::move(missing));
    AudioSource* player = nullptr;
    engine.LoadSceneNow(1, "silent", [&](Scene& s) { player = &s.CreateObject("p").AddComponent<AudioSource>(); });
    player->clip = Tone(0.5);
    player->Play();
    player->PlayOneShot(Tone(0.25), 0.5f);
    AudioSystem::SetPaused(true);
    AudioSystem::SetPaused(false);
    engine.Run(10);
    EXPECT_TRUE(player->IsPlaying());
    engine.Run(30);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(OpenAlDeviceTest, Voices_TakePooledSourcesAndGiveThemBack) {
    OpenAlDevice device;
    if (device.IsSilent()) GTEST_SKIP() << "openal-soft's null driver did not open";
    ASSERT_EQ(device.SourceCount(), OpenAlDevice::kMaxSources);
    AudioClipRef clip = Tone(10.0);
    device.Start(1, *clip, 0.5f, 1.0f, false, 0.0);
    device.Start(2, *clip, 1.0f, 1.2f, true, 2.5);
    EXPECT_EQ(device.BusySources(), 2u);
    device.Update(2, 0.25f, 0.9f, false);
    device.Seek(2, 1.0);
    device.Stop(1);
    EXPECT_EQ(device.BusySources(), 1u);
    device.Finished(2);  // forgotten by the engine, but still ringing out
    EXPECT_EQ(device.BusySources(), 1u);

    // More voices than sources: the oldest give way and nothing fails.
    for (VoiceId v = 10; v < 10 + OpenAlDevice::kMaxSources + 8; ++v) device.Start(v, *clip, 1.0f, 1.0f, false, 0.0);
    EXPECT_EQ(device.BusySources(), OpenAlDevice::kMaxSources);
    device.SetPaused(true);
    device.Start(100, *clip, 1.0f, 1.0f, false, 0.0);  // waits for the resume
    device.SetPaused(false);
    for (VoiceId v = 10; v < 10 + OpenAlDevice::kMaxSources + 8; ++v) device.Stop(v);
    device.Stop(100);
    EXPECT_EQ(device.BusySources(), 0u);

    // Clips made on the fly don't pile up on the sound card.
    for (VoiceId v = 300; v < 300 + 2 * OpenAlDevice::kMaxBuffers; ++v) {
        AudioClipRef once = Tone(0.05);
        device.Start(v, *once, 1.0f, 1.0f, false, 0.0);
    }
    EXPECT_LE(device.BufferCount(), OpenAlDevice::kMaxBuffers);
    EXPECT_EQ(device.BusySources(), OpenAlDevice::kMaxSources);

    // A clip with nothing in it takes no source.
    for (VoiceId v = 300; v < 300 + 2 * OpenAlDevice::kMaxBuffers; ++v) device.Stop(v);
    AudioClip empty("empty", 22050, 1, {});
    device.Start(200, empty, 1.0f, 1.0f, false, 0.0);
    EXPECT_EQ(device.BusySources(), 0u);
}

}  // namespace
