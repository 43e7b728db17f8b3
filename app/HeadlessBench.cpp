/*
 * Plays a made-up day on a real engine and measures how long each simulation step takes. Run
 * checks the templates, seeds the chance, builds the day and loads the scene, and only then starts
 * the clock. Each pass of the loop times one engine step, then clears arrived enemies and counts
 * the living ones. The samples are sorted once the engine is gone, because both the percentiles
 * and the slowest frame are read by position.
 */
#include "app/HeadlessBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "battle/DayData.h"
#include "battle/EnemySpawner.h"
#include "battle/Templates.h"
#include "combat/Enemy.h"
#include "content/BattleScene.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"

namespace kivalor {

namespace {
constexpr const char* kSoldier = "soldier";
constexpr const char* kHeavy = "heavy";

// Waves of 30 foot soldiers (every fourth a heavy one) coming a fifth of a second apart on random
// lanes, one after another.
DayData StressDay() {
    DayData day;
    day.day = HeadlessBench::kBenchDay;
    day.source = "the benchmark's stress day";
    day.waitBeforeFirstWave = 1;
    day.successDialogue = "success.day2";
    day.startingMeat = 150;
    for (int w = 0; w < HeadlessBench::kWaves; ++w) {
        EnemyWaveInfo wave;
        wave.waitBeforeStart = 1;
        for (int i = 0; i < HeadlessBench::kEnemiesPerWave; ++i) {
            EnemySpawnInfo e;
            // i = 3, 7, ... 27 are heavy, so a wave of 30 holds 7 heavy and 23 ordinary soldiers.
            e.prefab = i % 4 == 3 ? kHeavy : kSoldier;
            e.wait = 0.2f;
            wave.enemies.push_back(e);
        }
        day.waves.push_back(std::move(wave));
    }
    return day;
}

// Nothing defends the cave in the stress day: the benchmark takes every enemy that has crossed the
// field off it before it gets to the cave, so the day (and its waves) go on.
void TakeOffArrivals() {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return;
    // The handle is tested before it is followed, and an enemy already destroyed is not destroyed
    // twice.
    for (const engine::Handle<Enemy>& e : spawner->enemiesOnScene) {
        if (e && e->hasCrossedGrid && !e->IsDestroyed()) engine::Scene::Current()->Destroy(e->gameObject());
    }
}

// Takes samples in ascending order and returns the nearest one, without interpolating. For 36000
// samples p = 0.5 gives 17999.5, rounded to index 18000, and p = 0.99 gives index 35639. No
// samples give 0, and a p above 1 gives the last one.
long Percentile(std::vector<long> sorted, double p) {
    if (sorted.empty()) return 0;
    auto i = static_cast<std::size_t>(std::lround(p * static_cast<double>(sorted.size() - 1)));
    return sorted[std::min(i, sorted.size() - 1)];
}
}  // namespace

int HeadlessBench::Run(const Options& options) {
    if (!Templates::Has(kSoldier) || !Templates::Has(kHeavy)) {
        std::fprintf(stderr, "kivalor: the benchmark needs the soldier and heavy templates (see --check-data)\n");
        return 1;
    }
    const std::uint64_t seed = options.seedGiven ? options.seed : kSeed;
    // Program::Run has already seeded from the random device when no seed was given; seeding again
    // here is what makes such runs repeatable.
    engine::Random::Seed(seed);
    DayData day = StressDay();
    engine::Log::SetQuiet(true);
    std::vector<long> micros;
    micros.reserve(static_cast<std::size_t>(kFrames));
    int mostAlive = 0;
    double aliveSum = 0;
    double seconds = 0;
    {
        // The engine lives only in this block, so its teardown comes after `seconds` is taken and
        // while the log is still quiet. The day is declared outside and outlives it.
        engine::Engine engine;
        if (auto* audio = engine.GetSystem<engine::AudioSystem>()) {
            auto device = std::make_unique<engine::HeadlessAudioDevice>();
            device->SetListener([](const engine::HeadlessAudioDevice::Command&) {}, false);
            audio->SetDevice(std::move(device));
        }
        engine.LoadSceneNow(kBenchDay, "Bench", [&day](engine::Scene& s) { BattleScene::Build(s, day); });
        auto start = std::chrono::steady_clock::now();
        for (long f = 0; f < kFrames; ++f) {
            auto before = std::chrono::steady_clock::now();
            engine.Step(engine::Time::kFrameStep);
            auto after = std::chrono::steady_clock::now();
            // Outside the timed pair: this work counts in `seconds` and the fps, but not in the
            // percentiles.
            TakeOffArrivals();
            micros.push_back(
                static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(after - before).count()));
            if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
                mostAlive = std::max(mostAlive, spawner->enemiesAlive);
                aliveSum += spawner->enemiesAlive;
            }
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    engine::Log::SetQuiet(false);
    std::sort(micros.begin(), micros.end());
    long frames = static_cast<long>(micros.size());
    double fps = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
    std::printf("bench: the stress day: %d waves of %d enemies, 10 game minutes, seed %llu\n", kWaves, kEnemiesPerWave,
                static_cast<unsigned long long>(seed));
    std::printf("bench: enemies alive: %.1f on average, %d at most\n", aliveSum / static_cast<double>(frames),
                mostAlive);
    // 36000 frames are 600 game seconds, so 6 s of wall time prints as 100 times real time.
    std::printf("bench: %.2f s of wall time, %.0f times real time, slowest frame %ld us\n", seconds,
                seconds > 0 ? static_cast<double>(frames) / 60.0 / seconds : 0.0, micros.empty() ? 0L : micros.back());
    std::printf("bench: frames=%ld fps=%.0f p50_us=%ld p99_us=%ld\n", frames, fps, Percentile(micros, 0.5),
                Percentile(micros, 0.99));
    return 0;
}

}  // namespace kivalor
