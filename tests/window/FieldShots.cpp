// Screenshots of the player's field in a real window (run it under tools/with-xvfb): day 2 as the
// built-in player plays it — the bar in and a kind chosen over the grid, the field in the thick of
// a wave, a dragon dragged to another square, and the Emerald's choice of a lane on day 4. For
// looking at, not a test: it checks nothing but that each picture was saved.
//
// usage: field_shots OUTPUT_DIR [WIDTHxHEIGHT]
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/GameData.h"
#include "content/Scenes.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/RenderSystem.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/backend/glfw/GlRenderer.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/backend/glfw/Screenshot.h"
#include "field/Egg.h"
#include "field/FieldAutoplay.h"
#include "field/GridController.h"
#include "field/UIManager.h"
#include "progression/GameSettings.h"

namespace {

using Run = std::function<void(int frames, bool autoplay)>;

struct Shot {
    const char* name;
    int scene;
    std::function<void(const Run&)> play;
};

engine::Vec2 Screen(engine::Vec2 world) { return engine::Camera::Main()->WorldToScreenPoint(engine::Vec3{world, 0}); }

const std::vector<Shot>& Shots() {
    static const std::vector<Shot> shots = {
        {"field-choosing", 2,
         [](const Run& run) {
             run(300, true);
             kivalor::GridController::instance->SetDefenderToSpawn(kivalor::Egg::Ruby, 100, nullptr);
             engine::Input::FeedPointerPosition(Screen({4, 3}));
             run(10, false);
         }},
        {"field-battle", 2, [](const Run& run) { run(60 * 75, true); }},
        {"field-drag", 2,
         [](const Run& run) {
             run(60 * 40, true);
             engine::Input::FeedPointerPosition(Screen({2, 3}));
             run(2, false);
             engine::Input::FeedMouseButton(engine::Input::kLeft, true);
             for (int i = 1; i <= 20; ++i) {
                 engine::Input::FeedPointerPosition(Screen({2 + 0.25f * i, 3 + 0.05f * i}));
                 run(1, false);
             }
         }},
        {"field-emerald", 4,
         [](const Run& run) {
             run(300, true);
             kivalor::GridController::instance->SetDefenderToSpawn(kivalor::Egg::Emerald, 150, nullptr);
             engine::Input::FeedPointerPosition(Screen({6, 2}));
             run(10, false);
         }},
    };
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: field_shots OUTPUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const std::string dir = argv[1];
    engine::WindowOptions options;
    if (argc > 2) {
        std::string error = options.ParseSize(argv[2]);
        if (!error.empty()) {
            std::fprintf(stderr, "field_shots: %s\n", error.c_str());
            return 2;
        }
    }
    options.title = "field screenshots";
    kivalor::GameData::LoadAll();
    kivalor::RegisterScenes();
    engine::GlfwWindow window;
    if (!window.Open(options)) return 1;
    engine::GlRenderer renderer;
    if (!renderer.Init()) return 1;
    int failures = 0;
    for (const Shot& shot : Shots()) {
        engine::Prefs::SetStorage(nullptr);
        kivalor::GameSettings::ResetToInitialValues();
        kivalor::GameSettings::SetLevelDone(5);
        engine::Random::Seed(3);
        kivalor::FieldAutoplay::Reset();
        engine::Engine engine;
        engine.GetSystem<engine::RenderSystem>()->SetBackend(&renderer);
        if (!engine.LoadSceneNow(shot.scene)) return 1;
        Run run = [&](int frames, bool autoplay) {
            for (int f = 0; f < frames; ++f) {
                window.PollEvents();
                int w = window.PixelWidth();
                int h = window.PixelHeight();
                engine::Screen::SetSize(w, h);
                renderer.SetFramebufferSize(w, h);
                if (autoplay) kivalor::FieldAutoplay::Frame();
                engine.Step();
                engine.Render();
                window.SwapBuffers();
            }
        };
        shot.play(run);
        engine.Render();
        const std::string path = dir + "/" + shot.name + ".png";
        if (engine::Screenshot::SaveBackBuffer(window.PixelWidth(), window.PixelHeight(), path)) {
            std::printf("field_shots: saved %s\n", path.c_str());
        } else {
            ++failures;
        }
        window.SwapBuffers();
        engine.GetSystem<engine::RenderSystem>()->SetBackend(nullptr);
    }
    return failures == 0 ? 0 : 1;
}
