// The cost of one frame of a busy scene: 2,000 objects with components, 500 of them moving
// triggers in contact with each other, and 200 sequences waiting on game time and frames.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Walks left along its lane and wraps around, like an enemy crossing the field.
class Walker : public Component {
public:
    float speed = 0.5f;
    int contacts = 0;
    void OnUpdate() override {
        Vec3 p = transform().Position();
        p.x -= speed * Time::DeltaTime();
        if (p.x < 0) p.x += 11.3f;
        transform().SetPosition(p);
    }
    void OnTriggerStay(Collider&) override { ++contacts; }
};

// Keeps a sequence going: short game-time waits and frame waits, as the game's scripts do.
class Ticker : public Component {
public:
    int ticks = 0;
    void OnFirstFrame() override { StartSequence(Tick()); }
    Sequence Tick() {
        for (;;) {
            co_await WaitSeconds{0.05f};
            ++ticks;
            co_await NextFrame();
        }
    }
};

// Does a little work every frame, like the many small components of a scene.
class Idler : public Component {
public:
    float phase = 0;
    void OnUpdate() override { phase += Time::DeltaTime(); }
};

void BuildBusyScene(Scene& s) {
    Random::Seed(1);
    for (int i = 0; i < 2000; ++i) {
        auto& o = s.CreateObject("object " + std::to_string(i));
        o.transform().SetPosition({Random::Range(0.0f, 11.3f), static_cast<float>(1 + i % 5), -1});
        if (i < 500) {
            o.AddComponent<Walker>().speed = Random::Range(0.2f, 1.0f);
            o.AddComponent<BoxCollider>(Vec2{0.6f, 0.8f}).isTrigger = true;
        } else if (i < 700) {
            o.AddComponent<Ticker>();
        } else {
            o.AddComponent<Idler>();
        }
    }
}

void BM_BusySceneFrame(benchmark::State& state) {
    Engine engine;
    engine.LoadSceneNow(1, "bench", BuildBusyScene);
    engine.Run(10);
    for (auto _ : state) engine.Step();
    state.counters["objects"] = static_cast<double>(engine.ActiveScene()->ObjectCount());
    state.counters["sequences"] = static_cast<double>(engine.Runner().RunningCount());
}
BENCHMARK(BM_BusySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
