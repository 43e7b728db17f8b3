// Building a frame's draw list: gathering every sprite of a crowded battlefield through the camera
// and sorting it (sorting groups included), and the particle effects' simulation. Time per iteration
// is one frame's CPU work; the counters give the items drawn and the batches a renderer would issue
// for one atlas page.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderSystem.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextureRegistry.h"
#include "engine/backend/headless/HeadlessRenderer.h"

using namespace engine;

namespace {

constexpr int kSprites = 5000;

// One 1024 × 1024 atlas page cut into 64 × 64 sprites.
const std::vector<Sprite>& AtlasSprites() {
    static std::vector<Sprite> sprites = [] {
        TextureId page = TextureRegistry::Create(1024, 1024, std::vector<std::uint8_t>(1024 * 1024 * 4, 255), "bench");
        std::vector<Sprite> out;
        for (int i = 0; i < 256; ++i) {
            out.push_back(Sprite::Create(page, {static_cast<float>(i % 16 * 64), static_cast<float>(i / 16 * 64), 64, 64},
                                         {0.5f, 0.5f}, 100, "part"));
        }
        return out;
    }();
    return sprites;
}

// The battlefield: characters of 20 parts each (as a soldier or dragon rig has), each character a
// sorting group at its lane's order, or (flat) the same parts without groups. One in ten parts is
// frozen, one in twenty-five hue-shifted: the materials a battle mixes.
class Battlefield {
public:
    Battlefield(bool grouped) {
        Log::SetQuiet(true);
        Screen::SetSize(1280, 720);
        render = &engine.AddSystem<RenderSystem>();
        engine.LoadSceneNow(1, "bench", [&](Scene& s) {
            s.CreateObject("camera").AddComponent<Camera>();
            std::mt19937 rng(99);
            std::uniform_real_distribution<float> x(-6, 6), y(-3.3f, 3.3f), part(-0.4f, 0.4f);
            std::uniform_int_distribution<int> order(-20, 20), pick(0, 255);
            const int parts = 20;
            for (int c = 0; c < kSprites / parts; ++c) {
                GameObject& root = s.CreateObject("character");
                root.transform().SetPosition({x(rng), y(rng), 0});
                if (c % 2 == 1) root.transform().SetLocalScale({-1, 1, 1});  // facing the other way
                if (grouped) root.AddComponent<SortingGroup>().sortingOrder = 61 - 10 * (c % 5);
                for (int p = 0; p < parts; ++p) {
                    GameObject& o = s.CreateObject("part", &root);
                    o.transform().SetLocalPosition({part(rng), part(rng), 0});
                    o.transform().SetLocalRotationZ(static_cast<float>(p * 7));
                    auto& r = o.AddComponent<SpriteRenderer>(&AtlasSprites()[static_cast<std::size_t>(pick(rng))]);
                    r.sortingOrder = order(rng);
                    int n = c * parts + p;
                    if (n % 10 == 0) r.material.SetFloat(Material::kFrozen, 1);
                    if (n % 25 == 0) r.material.SetFloat(Material::kHue, 40);
                }
            }
        });
    }
    Engine engine{Engine::Bare{}};
    RenderSystem* render = nullptr;
};

void BuildFrame(benchmark::State& state, bool grouped) {
    Battlefield field(grouped);
    DrawList list;
    for (auto _ : state) {
        field.render->BuildFrame(*field.engine.ActiveScene(), list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
    state.counters["batches"] = static_cast<double>(HeadlessRenderer::CountBatches(list));
}

void BM_DrawList5000Sprites(benchmark::State& state) { BuildFrame(state, false); }
void BM_DrawList5000SpritesInGroups(benchmark::State& state) { BuildFrame(state, true); }
BENCHMARK(BM_DrawList5000Sprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawList5000SpritesInGroups)->Unit(benchmark::kMicrosecond);

// Twenty looping effects of up to 100 live particles each: one frame's simulation.
void BM_Particles20Effects(benchmark::State& state) {
    Log::SetQuiet(true);
    Engine engine{Engine::Bare{}};
    auto& render = engine.AddSystem<RenderSystem>();
    engine.LoadSceneNow(1, "bench", [&](Scene& s) {
        for (int i = 0; i < 20; ++i) {
            auto& ps = s.CreateObject("effect").AddComponent<ParticleSystem>();
            ps.rateOverTime = 100;
            ps.startLifetime = 1;
            ps.gravityModifier = 0.3f;
            ps.simulationSpace = ParticleSpace::World;
        }
    });
    engine.Run(90);  // up to the steady count
    for (auto _ : state) render.Animate(*engine.ActiveScene(), Time::kFrameStep, Time::kFrameStep);
    std::size_t live = 0;
    for (ParticleSystem* ps : ParticleSystem::All()) live += ps->ParticleCount();
    state.counters["particles"] = static_cast<double>(live);
}
BENCHMARK(BM_Particles20Effects)->Unit(benchmark::kMicrosecond);

}  // namespace
