// The cost of a battle frame as the field fills up: a real battle scene with N foot soldiers on the
// five lanes and D Rubies at the left end of the lanes shooting at them. The soldiers are kept alive
// (a health no shot wears down) and on the field (whoever has walked up close to the dragons steps
// back in at the right, between timed frames), so every timed frame has N live enemies.
//
// Counters: us/frame, us/enemy, and the growth of both against the 200-soldier case of the same run
// ("x_frame_vs_200": a frame with N soldiers costs this many times a frame with 200). Linear costs
// give x_frame_vs_200 = N / 200 and x_enemy_vs_200 = 1. The counters are the benchmark thread's CPU
// time, which other work on a busy machine disturbs less than wall time.
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundBoard.h"
#include "battle/DayData.h"
#include "battle/GameStatus.h"
#include "battle/Templates.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "content/BattleScene.h"
#include "content/GameData.h"
#include "engine/AudioClip.h"
#include "engine/AudioClips.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"

using namespace kivalor;

namespace {

constexpr float kEndless = 1e9f;
constexpr float kRubyColumn = 1;
constexpr float kStepBackX = 2.5f;  // short of the Rubies: nobody stops to fight
constexpr float kFieldRightX = 11.0f;
constexpr int kWarmUpFrames = 240;  // the Rubies hatch and start shooting
constexpr int kFramesBetweenStepBacks = 30;

void LoadGameOnce() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    engine::Log::SetQuiet(true);
    GameData::LoadAll();
    // Short silences for the board's clips: the benchmark times frames, not the synthesiser.
    for (const std::string& name : SoundBoard::ClipNames())
        engine::AudioClips::Add(engine::AudioClip::Silent(name, 0.1));
}

// A day that sends nothing for as long as the benchmark runs: the crowd is all there is.
DayData QuietDay() {
    DayData day;
    day.day = 2;
    day.source = "the crowd benchmark";
    day.waitBeforeFirstWave = kEndless;
    day.successDialogue = "success.day2";
    day.startingMeat = 150;
    EnemyWaveInfo wave;
    wave.waitBeforeStart = kEndless;
    EnemySpawnInfo one;
    one.prefab = "soldier";
    wave.enemies.push_back(one);
    day.waves.push_back(wave);
    return day;
}

class Crowd {
public:
    Crowd(int soldiers, int rubies) {
        LoadGameOnce();
        engine::Random::Seed(2024);
        GameStatus::gameOver = false;
        if (auto* audio = engine.GetSystem<engine::AudioSystem>()) {
            auto device = std::make_unique<engine::HeadlessAudioDevice>();
            device->SetListener([](const engine::HeadlessAudioDevice::Command&) {}, false);
            audio->SetDevice(std::move(device));
        }
        DayData day = QuietDay();
        engine.LoadSceneNow(2, "Crowd", [&](engine::Scene& s) {
            BattleScene::Build(s, day);
            const TemplateInfo* ruby = Templates::Find("ruby");
            const TemplateInfo* soldier = Templates::Find("soldier");
            for (int i = 0; ruby != nullptr && i < rubies; ++i) {
                const int column = i / 5;  // five a column, one on each lane
                engine::Vec3 square{kRubyColumn + static_cast<float>(column), static_cast<float>(1 + i % 5), -1};
                engine::GameObject& o = s.Instantiate(ruby->prefab, square);
                if (auto* health = o.GetComponent<HealthControl>()) health->SetMax(kEndless);
            }
            for (int i = 0; soldier != nullptr && i < soldiers; ++i) {
                float x = engine::Random::Range(kStepBackX + 0.5f, kFieldRightX);
                engine::GameObject& o = s.Instantiate(soldier->prefab, {x, static_cast<float>(1 + i % 5), -1});
                o.SetName("soldier " + std::to_string(i));
                if (auto* health = o.GetComponent<HealthControl>()) health->SetMax(kEndless);
                if (auto* enemy = o.GetComponent<Enemy>()) {
                    enemy->templateId = "soldier";
                    enemies.emplace_back(enemy);
                }
            }
        });
        for (int f = 0; f < kWarmUpFrames; ++f) Frame();
    }

    void Frame() {
        engine.Step(engine::Time::kFrameStep);
        if (++frames % kFramesBetweenStepBacks == 0) StepBack();
    }
    // Those that have walked up close to the Rubies come back in at the right of their lane.
    void StepBack() {
        for (auto& h : enemies) {
            Enemy* e = h.Get();
            if (e == nullptr) continue;
            engine::Vec3 p = e->transform().Position();
            if (p.x < kStepBackX) e->transform().SetPosition({p.x + (kFieldRightX - kStepBackX), p.y, p.z});
        }
    }
    int Alive() const {
        int n = 0;
        for (auto& h : enemies) n += h && !h->isDead ? 1 : 0;
        return n;
    }

private:
    engine::Engine engine;
    std::vector<engine::Handle<Enemy>> enemies;
    long frames = 0;
};

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The cost of a frame with 200 soldiers in this run, for the growth counters.
std::map<int, double>& FrameCostByRubies() {
    static std::map<int, double> cost;
    return cost;
}

void BM_CrowdFrame(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    const int rubies = static_cast<int>(state.range(1));
    Crowd crowd(soldiers, rubies);
    double seconds = 0;
    long timed = 0;
    for (auto _ : state) {
        const double before = ThreadSeconds();
        crowd.Frame();
        seconds += ThreadSeconds() - before;
        ++timed;
    }
    const double usPerFrame = timed > 0 ? seconds * 1e6 / static_cast<double>(timed) : 0;
    const int alive = crowd.Alive();
    state.counters["alive"] = alive;
    state.counters["us/frame"] = usPerFrame;
    state.counters["us/enemy"] = alive > 0 ? usPerFrame / alive : 0;
    if (soldiers == 200) FrameCostByRubies()[rubies] = usPerFrame;
    auto at200 = FrameCostByRubies().find(rubies);
    if (at200 != FrameCostByRubies().end() && at200->second > 0) {
        const double growth = usPerFrame / at200->second;
        state.counters["x_frame_vs_200"] = growth;
        state.counters["x_enemy_vs_200"] = growth * 200.0 / static_cast<double>(soldiers);
    }
}
// Arguments: soldiers, Rubies. The 200-soldier case runs before the larger ones it is compared with.
BENCHMARK(BM_CrowdFrame)
    ->ArgNames({"soldiers", "rubies"})
    ->Args({10, 5})
    ->Args({200, 5})
    ->Args({1000, 5})
    ->Args({2000, 5})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
