// How long the GL renderer takes on the CPU for a crowded frame: 5,000 sprites from one atlas with
// mixed materials in interleaved sorting orders, plus interface labels, drawn into a real window
// (run it under tools/with-xvfb). With --day, the real thing instead: that day played by the
// built-in player with the game's own art, measured through the thick of its fight. Prints medians
// and 95th percentiles; it passes or fails nothing.
//
// usage: window_bench [SPRITES] [FRAMES] [SPRITE SCALE]
//        window_bench --day N [FRAMES] [SKIPPED SECONDS]
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/GameData.h"
#include "content/Scenes.h"
#include "content/ShowcaseArt.h"
#include "diagnostics/CameraForceAspectRatio.h"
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
#include "engine/backend/glfw/SpriteBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "field/FieldAutoplay.h"

using namespace engine;

namespace {
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// One number per measured frame. Percentile sorts the samples in place, so their frame order is
// gone after the first call; Measure asks for percentiles only once its loop has finished adding.
struct Figures {
    std::vector<double> samples;
    double Percentile(double p) {
        // Without this test size() - 1 would wrap round to a huge unsigned number and the index
        // would run far past the end.
        if (samples.empty()) return 0;
        std::sort(samples.begin(), samples.end());
        // The nearest sample is taken, with no blending of neighbours. For 290 samples p95 is 0.95
        // * 289 = 274.55, so index 275; the median is 144.5, which lround takes up to 145. p must
        // stay within 0 to 1.
        auto i = static_cast<size_t>(std::lround(p * static_cast<double>(samples.size() - 1)));
        return samples[i];
    }
};

// BuildCrowd reads this for each sprite as it creates it, so main has to set it before loading the
// scene.
float gSpriteScale = 0.4f;  // world units: 0.4 covers the view many times over
// Fills the scene with a tagged camera, the sprites and one canvas of labels. Everything is
// created up front, so the timed frames draw a crowd of constant size.
void BuildCrowd(Scene& scene, int sprites, int labels) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    cam.AddComponent<kivalor::CameraForceAspectRatio>();
    // The kind repeats every 4 sprites and the material below every 6, so the pairing repeats
    // every 12: sprite 13 has the same kind and material as sprite 1.
    const Sprite* kinds[] = {&kivalor::ShowcaseArt::Egg(), &kivalor::ShowcaseArt::Disc(), &kivalor::ShowcaseArt::Wing(),
                             &kivalor::ShowcaseArt::Spark()};
    // A fixed seed gives the same positions and sorting orders on each run, so timings can be
    // compared. Adding or reordering Random calls below changes the crowd.
    Random::Seed(5);
    for (int i = 0; i < sprites; ++i) {
        GameObject& o = scene.CreateObject("Sprite");
        o.transform().SetPosition({Random::Range(-6.0f, 6.0f), Random::Range(-3.4f, 3.4f), Random::Range(-1.0f, 1.0f)});
        o.transform().SetLocalScale({gSpriteScale, gSpriteScale, 1});
        auto& r = o.AddComponent<SpriteRenderer>(kinds[i % 4]);
        r.sortingOrder = Random::Range(0, 60);  // interleaved: neighbours in drawing order differ in material
        // A sixth of the sprites stay plain (i % 6 == 0) and each other sixth gets one effect.
        // Additive is a flag on the material, while the others are set as named values.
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
    // Five labels to a row. Label 7 is in column 2 of row 1, placed at 120 + 520 = 640 across and
    // 20 + 14 = 34 up or down the canvas. Rows are 14 apart but the boxes 30 high, so neighbouring
    // rows' boxes overlap.
    for (int i = 0; i < labels; ++i) {
        GameObject& o = scene.CreateObject("Label", &root);
        const int column = i % 5;
        const int row = i / 5;
        o.AddComponent<RectTransform>().Place(
            {0, 0}, {120.0f + 260.0f * static_cast<float>(column), 20.0f + 14.0f * static_cast<float>(row)}, {250, 30});
        auto& label = o.AddComponent<Label>();
        // The number makes each label's text different, and the accented letters need glyphs
        // outside ASCII.
        label.text = "Dragões " + std::to_string(i) + ": ação!";
        label.fontSize = 18;
    }
}
struct Run {
    int frames = 300;
    int skippedFrames = 0;            // simulated before measuring, without drawing
    bool autoplay = false;
};

// Plays the skipped frames undrawn, then draws and times the rest and prints the figures. The
// renderer must already be the engine's backend, since LastFrame is read from it after each
// engine.Render().
void Measure(GlfwWindow& window, GlRenderer& renderer, Engine& engine, const Run& run, const std::string& what) {
    for (int f = 0; f < run.skippedFrames; ++f) {
        if (run.autoplay) kivalor::FieldAutoplay::Frame();
        engine.Step();
    }
    Figures glCpu, batching, wholeRender, withRaster;
    int drawCalls = 0;
    int vertices = 0;
    for (int f = 0; f < run.frames; ++f) {
        // The size is read anew each frame and given to both Screen and the renderer before the
        // step, so the two agree even if the window is resized during the run.
        int w = window.PixelWidth();
        int h = window.PixelHeight();
        Screen::SetSize(w, h);
        renderer.SetFramebufferSize(w, h);
        // The built-in player acts before the step, as in the skipped frames, so the fight runs by
        // the same rule in both loops.
        if (run.autoplay) kivalor::FieldAutoplay::Frame();
        engine.Step();
        auto a = Clock::now();
        engine.Render();  // builds, sorts and draws the list
        auto b = Clock::now();
        // glFinish waits until the GL commands issued so far are complete. So a to b is the time
        // spent in Render alone, and a to c adds the drawing that was still outstanding.
        glFinish();  // the software rasteriser finishes here
        auto c = Clock::now();
        // Swapping and polling come after the last clock reading, so a wait for the display isn't
        // counted.
        window.SwapBuffers();
        window.PollEvents();
        // main asks for at least 20 frames, so at least 10 samples are left; the default 300
        // leaves 290.
        if (f < 10) continue;  // warm-up: first uploads, font baking
        glCpu.samples.push_back(renderer.LastFrame().cpuMilliseconds);
        batching.samples.push_back(renderer.LastFrame().batchMilliseconds);
        wholeRender.samples.push_back(Ms(a, b));
        withRaster.samples.push_back(Ms(a, c));
        // The two maxima are kept separately and may come from different frames.
        drawCalls = std::max(drawCalls, renderer.LastFrame().drawCalls);
        vertices = std::max(vertices, renderer.LastFrame().vertices);
    }
    std::printf("%s, %d frames at %dx%d\n", what.c_str(), run.frames - 10, window.PixelWidth(), window.PixelHeight());
    std::printf("  draw calls per frame (most):           %d (%d vertices)\n", drawCalls, vertices);
    std::printf("  GL renderer CPU ms per frame:          median %.3f  p95 %.3f\n", glCpu.Percentile(0.5),
                glCpu.Percentile(0.95));
    std::printf("    of which vertices and batches ms:    median %.3f  p95 %.3f\n", batching.Percentile(0.5),
                batching.Percentile(0.95));
    std::printf("  engine.Render() ms (build+sort+draw):  median %.3f  p95 %.3f\n", wholeRender.Percentile(0.5),
                wholeRender.Percentile(0.95));
    std::printf("  with rasterising (glFinish) ms:        median %.3f  p95 %.3f\n", withRaster.Percentile(0.5),
                withRaster.Percentile(0.95));
}
}  // namespace

int main(int argc, char** argv) {
    const bool day = argc > 2 && std::string(argv[1]) == "--day";
    const int first = day ? 3 : 1;  // the first argument after the mode's own
    Run run;
    // FRAMES is argv[3] after --day N and argv[2] after SPRITES. Text that isn't a number reads as
    // 0 and is raised to 20.
    run.frames = argc > first + (day ? 0 : 1) ? std::max(20, std::atoi(argv[first + (day ? 0 : 1)])) : 300;
    GlfwWindow window;
    WindowOptions options;
    options.title = "renderer benchmark";
    if (!window.Open(options)) return 1;
    // Declared after the window, so it is destroyed before it.
    GlRenderer renderer;
    if (!renderer.Init()) return 1;
    if (day) {
        const int index = std::atoi(argv[2]);
        const double skipped = argc > 4 ? std::atof(argv[4]) : 70.0;
        // Seconds become frames at 60 a second: the default 70 s is 4200 undrawn steps.
        run.skippedFrames = static_cast<int>(skipped * 60);
        run.autoplay = true;
        // The scenes must be registered before LoadSceneNow can find the day by its index.
        kivalor::GameData::LoadAll();
        kivalor::RegisterScenes();
        Random::Seed(3);
        Engine engine;
        engine.GetSystem<RenderSystem>()->SetBackend(&renderer);
        if (!engine.LoadSceneNow(index)) return 1;
        Measure(window, renderer, engine, run,
                "day " + std::to_string(index) + " played from " + std::to_string(static_cast<int>(skipped)) +
                    " s (the game's art, the built-in player)");
        // Setting the variable to anything, even to nothing, lists the batches. The last frame's
        // draw list is batched again here, after the measuring, so it costs the figures nothing.
        if (std::getenv("KIVALOR_BENCH_BATCHES") != nullptr) {
            SpriteBatch batch;
            batch.Build(engine.GetSystem<RenderSystem>()->LastFrame());
            for (const Batch& b : batch.Batches())
                std::printf("  batch: %s texture %u, %u vertices\n", b.space == DrawItem::Space::World ? "world" : "screen",
                            static_cast<unsigned>(b.texture), b.vertexCount);
        }
        // The engine holds only a pointer to main's renderer; it is cleared while both still
        // exist.
        engine.GetSystem<RenderSystem>()->SetBackend(nullptr);
        return 0;
    }
    const int sprites = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    const int labels = 50;
    if (argc > 3) gSpriteScale = static_cast<float>(std::atof(argv[3]));
    Engine engine;
    engine.GetSystem<RenderSystem>()->SetBackend(&renderer);
    engine.LoadSceneNow(1, "bench", [&](Scene& s) { BuildCrowd(s, sprites, labels); });
    Measure(window, renderer, engine, run,
            std::to_string(sprites) + " sprites (one atlas, six materials interleaved) + " + std::to_string(labels) +
                " labels");
    engine.GetSystem<RenderSystem>()->SetBackend(nullptr);
    return 0;
}
