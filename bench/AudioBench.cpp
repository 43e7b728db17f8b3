// What sound costs: rendering the demo presets (the figure to weigh rendering at load against at
// first use), and the audio system's frame work with many voices sounding.
// Run from the repository root, where data/sounds/demo.toml is.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Synth.h"
#include "engine/SynthPresetReader.h"

using namespace engine;

namespace {

const std::vector<SynthPreset>& DemoPresets() {
    static const std::vector<SynthPreset> presets = SynthPresetReader::ReadFile("data/sounds/demo.toml").presets;
    return presets;
}

// All demo sounds; the counter gives seconds of audio made per second of work.
void BM_RenderAllDemoSounds(benchmark::State& state) {
    const auto& presets = DemoPresets();
    if (presets.empty()) {
        state.SkipWithError("data/sounds/demo.toml not found: run from the repository root");
        return;
    }
    double seconds = 0;
    for (const SynthPreset& p : presets) seconds += p.Duration();
    for (auto _ : state) {
        for (const SynthPreset& p : presets) benchmark::DoNotOptimize(Synth::Render(p));
    }
    state.counters["audio_s_per_s"] =
        benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderAllDemoSounds)->Unit(benchmark::kMillisecond);

void BM_RenderOneDemoSound(benchmark::State& state) {
    const auto& presets = DemoPresets();
    auto index = static_cast<std::size_t>(state.range(0));
    if (index >= presets.size()) {
        state.SkipWithError("no such demo sound");
        return;
    }
    state.SetLabel(presets[index].name);
    for (auto _ : state) benchmark::DoNotOptimize(Synth::Render(presets[index]));
}
BENCHMARK(BM_RenderOneDemoSound)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// One frame of the audio system with this many players sounding a looping clip (the silent
// device: the system's own work only).
void BM_AudioFrame(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine;
    auto clip = std::make_shared<AudioClip>("loop", 22050, 1, std::vector<std::int16_t>(22050, 100));
    engine.LoadSceneNow(1, "bench", [&](Scene& s) {
        for (int i = 0; i < state.range(0); ++i) {
            auto& a = s.CreateObject("p").AddComponent<AudioSource>();
            a.clip = clip;
            a.loop = true;
            a.playOnAwake = true;
        }
    });
    AudioSystem* system = engine.GetSystem<AudioSystem>();
    for (auto _ : state) system->Animate(*engine.ActiveScene(), Time::kFrameStep, Time::kFrameStep);
    state.counters["voices"] = static_cast<double>(system->VoiceCount());
    Log::SetQuiet(false);
}
BENCHMARK(BM_AudioFrame)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
