// How long the GL renderer takes on the CPU for a crowded frame: 5,000 sprites from one atlas with
// mixed materials in interleaved sorting orders, plus interface labels, drawn into a real window
// (run it under tools/with-xvfb). Prints medians and 95th percentiles; it passes or fails nothing.
//
// usage: window_bench [SPRITES] [FRAMES] [SPRITE SCALE]
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "diagnostics/CameraForceAspectRatio.h"
#include "content/ShowcaseArt.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/RenderSystem.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/backend/glfw/GlRenderer.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

struct Figures {
    std::vector<double> samples;
    double Percentile(double p) {
        if (samples.empty()) return 0;
        std::sort(samples.begin(), samples.end());
        auto i = static_cast<size_t>(std::lround(p * static_cast<double>(samples.size() - 1)));
        return samples[i];
    }
};

float gSpriteScale = 0.4f;  // world units: 0.4 covers the view many times over
void BuildCrowd(Scene& scene, int sprites, int labels) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    cam.AddComponent<kivalor::CameraForceAspectRatio>();
    const Sprite* kinds[] = {&kivalor::ShowcaseArt::Egg(), &kivalor::ShowcaseArt::Disc(), &kivalor::ShowcaseArt::Wing(),
                             &kivalor::ShowcaseArt::Spark()};
    Random::Seed(5);
    for (int i = 0; i < sprites; ++i) {
        GameObject& o = scene.CreateObject("Sprite");
        o.transform().SetPosition({Random::Range(-6.0f, 6.0f), Random::Range(-3.4f, 3.4f), Random::Range(-1.0f, 1.0f)});
        o.transform().SetLocalScale({gSpriteScale, gSpriteScale, 1});
        auto& r = o.AddComponent<SpriteRenderer>(kinds[i % 4]);
        r.sortingOrder = Random::Range(0, 60);  // interleaved: neighbours in drawing order differ in material
        switch (i % 6) {
            case 1:
                r.material.SetFloat(Material::kHue, 60);
                break;
            case 2:
                r.material.SetFloat(Material::kFrozen, 1);
                break;
            case 3:
                r.material.SetFloat(Material::kGlow, 1);
                r.material.SetColor(Material::kGlowColor, Color(8, 4, 0, 1));
                break;
            case 4:
                r.material.SetFloat(Material::kShineWithTime, 1);
                break;
            case 5:
                r.material.additive = true;
                break;
            default:
                break;
        }
    }
    GameObject& root = scene.CreateObject("Interface");
    root.AddComponent<Canvas>().referenceResolution = {1280, 720};
    for (int i = 0; i < labels; ++i) {
        GameObject& o = scene.CreateObject("Label", &root);
        const int column = i % 5;
        const int row = i / 5;
        o.AddComponent<RectTransform>().Place(
            {0, 0}, {120.0f + 260.0f * static_cast<float>(column), 20.0f + 14.0f * static_cast<float>(row)}, {250, 30});
        auto& label = o.AddComponent<Label>();
        label.text = "Dragões " + std::to_string(i) + ": ação!";
        label.fontSize = 18;
    }
}
}  // namespace

int main(int argc, char** argv) {
    const int sprites = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    const int frames = argc > 2 ? std::max(10, std::atoi(argv[2])) : 300;
    const int labels = 50;
    if (argc > 3) gSpriteScale = static_cast<float>(std::atof(argv[3]));
    GlfwWindow window;
    WindowOptions options;
    options.title = "renderer benchmark";
    if (!window.Open(options)) return 1;
    GlRenderer renderer;
    if (!renderer.Init()) return 1;
    Engine engine;
    engine.GetSystem<RenderSystem>()->SetBackend(&renderer);
    engine.LoadSceneNow(1, "bench", [&](Scene& s) { BuildCrowd(s, sprites, labels); });

    Figures glCpu, batching, wholeRender, withRaster;
    int drawCalls = 0;
    int vertices = 0;
    for (int f = 0; f < frames; ++f) {
        int w = window.PixelWidth();
        int h = window.PixelHeight();
        Screen::SetSize(w, h);
        renderer.SetFramebufferSize(w, h);
        engine.Step();
        auto a = Clock::now();
        engine.Render();  // builds, sorts and draws the list
        auto b = Clock::now();
        glFinish();  // the software rasteriser finishes here
        auto c = Clock::now();
        window.SwapBuffers();
        window.PollEvents();
        if (f < 10) continue;  // warm-up: first uploads, font baking
        glCpu.samples.push_back(renderer.LastFrame().cpuMilliseconds);
        batching.samples.push_back(renderer.LastFrame().batchMilliseconds);
        wholeRender.samples.push_back(Ms(a, b));
        withRaster.samples.push_back(Ms(a, c));
        drawCalls = renderer.LastFrame().drawCalls;
        vertices = renderer.LastFrame().vertices;
    }
    engine.GetSystem<RenderSystem>()->SetBackend(nullptr);
    std::printf("%d sprites (one atlas, six materials interleaved) + %d labels, %d frames at %dx%d\n", sprites, labels,
                frames - 10, window.PixelWidth(), window.PixelHeight());
    std::printf("  draw calls per frame:                  %d (%d vertices)\n", drawCalls, vertices);
    std::printf("  GL renderer CPU ms per frame:          median %.3f  p95 %.3f\n", glCpu.Percentile(0.5),
                glCpu.Percentile(0.95));
    std::printf("    of which vertices and batches ms:    median %.3f  p95 %.3f\n", batching.Percentile(0.5),
                batching.Percentile(0.95));
    std::printf("  engine.Render() ms (build+sort+draw):  median %.3f  p95 %.3f\n", wholeRender.Percentile(0.5),
                wholeRender.Percentile(0.95));
    std::printf("  with rasterising (glFinish) ms:        median %.3f  p95 %.3f\n", withRaster.Percentile(0.5),
                withRaster.Percentile(0.95));
    return 0;
}
