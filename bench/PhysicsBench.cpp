// The physics step with a battlefield's worth of moving triggers, and the overlap queries the game
// asks every frame. Time per iteration is the time of one step (or one query).
#include <benchmark/benchmark.h>

#include <random>

#include "engine/Body2D.h"
#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"
#include "engine/PointerRouter.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

constexpr float kFieldWidth = 12;
constexpr float kFieldHeight = 7;

// Counts what it hears, as a game component that reacts to contacts would at least do.
class ContactCounter : public Component {
public:
    void OnTriggerBegin(Collider& /*other*/) override { ++heard; }
    void OnTriggerStay(Collider& /*other*/) override { ++heard; }
    long heard = 0;
};

// How big the triggers are: the game's own sizes, or twice as long and wide (four times the
// overlaps, a worst case).
enum class Sizes { Game, Crowded };

// A field of moving triggers: three in four boxes about the size of a soldier or a dragon, one in
// four circles the size of a blast; each glides on a kinematic body and a few layers keep apart.
class Field {
public:
    explicit Field(int count, Sizes sizes = Sizes::Game) {
        const float k = sizes == Sizes::Game ? 1.0f : 2.0f;
        Log::SetQuiet(true);
        Physics::ResetSettings();
        Physics::SetLayerCollision(8, 8, false);  // like dragons, which never meet each other
        world = &engine.AddSystem<PhysicsWorld>();
        engine.LoadSceneNow(1, "bench", [&](Scene& s) {
            std::mt19937 rng(1234);
            std::uniform_real_distribution<float> x(0, kFieldWidth);
            std::uniform_real_distribution<float> y(0, kFieldHeight);
            std::uniform_real_distribution<float> speed(-1.5f, 1.5f);
            for (int i = 0; i < count; ++i) {
                GameObject& o = s.CreateObject("mover");
                o.SetLayer(8 + i % 3);
                o.transform().SetPosition({x(rng), y(rng), 0});
                if (i % 4 == 3)
                    o.AddComponent<CircleCollider>(0.2f * k);
                else
                    o.AddComponent<BoxCollider>(Vec2{0.3f * k, 0.45f * k});
                o.AddComponent<Body2D>(BodyType::Kinematic).SetVelocity({speed(rng), speed(rng)});
                o.AddComponent<ContactCounter>();
                objects.push_back(&o);
            }
        });
    }
    ~Field() { Physics::ResetSettings(); }
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    void Step() { world->PhysicsStep(*engine.ActiveScene(), Time::kFrameStep); }
    // Keeps everyone on the field: those that glided off come back in on the other side.
    void Wrap() {
        for (GameObject* o : objects) {
            Vec3 p = o->transform().Position();
            if (p.x < 0 || p.x > kFieldWidth || p.y < 0 || p.y > kFieldHeight) {
                p.x = p.x < 0 ? p.x + kFieldWidth : (p.x > kFieldWidth ? p.x - kFieldWidth : p.x);
                p.y = p.y < 0 ? p.y + kFieldHeight : (p.y > kFieldHeight ? p.y - kFieldHeight : p.y);
                o->transform().SetPosition(p);
            }
        }
    }
    std::size_t Contacts() const { return world->ContactCount(); }

private:
    Engine engine{Engine::Bare{}};
    PhysicsWorld* world = nullptr;
    std::vector<GameObject*> objects;
};

void BM_PhysicsStep_MovingTriggers(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)), state.range(1) == 0 ? Sizes::Game : Sizes::Crowded);
    field.Step();
    std::size_t contacts = 0;
    long steps = 0;
    for (auto _ : state) {
        field.Step();
        contacts += field.Contacts();
        ++steps;
        if (steps % 30 == 0) {
            state.PauseTiming();
            field.Wrap();
            state.ResumeTiming();
        }
    }
    state.counters["contacts/step"] = benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(steps));
}
// Arguments: triggers, sizes (0 the game's, 1 crowded).
BENCHMARK(BM_PhysicsStep_MovingTriggers)
    ->ArgNames({"triggers", "crowded"})
    ->Args({100, 0})
    ->Args({500, 0})
    ->Args({1000, 0})
    ->Args({500, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_OverlapBoxAll_500(benchmark::State& state) {
    Field field(500);
    std::size_t found = 0;
    float x = 0;
    for (auto _ : state) {
        // One square's worth, somewhere on the field.
        found += Physics::OverlapBoxAll({x, 3.5f}, {0.9f, 0.9f}, Physics::kAllLayers).size();
        x = x > kFieldWidth ? 0 : x + 0.37f;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapBoxAll_500)->Unit(benchmark::kMicrosecond);

// What a colliding particle asks each frame: the first collider under a small circle, on one layer
// of the three the field uses.
void BM_ParticleCircleOneLayer_500(benchmark::State& state) {
    Field field(500);
    std::uint32_t mask = 1u << 9;
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapCircle({x, 3.5f}, 0.05f, mask));
        x = x > kFieldWidth ? 0 : x + 0.37f;
    }
}
BENCHMARK(BM_ParticleCircleOneLayer_500)->Unit(benchmark::kMicrosecond);

void BM_PointerFrontMost_500(benchmark::State& state) {
    Field field(500);
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PointerRouter::FrontMostAt({x, 3.5f}));
        x = x > kFieldWidth ? 0 : x + 0.37f;
    }
}
BENCHMARK(BM_PointerFrontMost_500)->Unit(benchmark::kMicrosecond);

}  // namespace
