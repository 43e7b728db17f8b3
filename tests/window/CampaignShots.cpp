// Screenshots of the campaign's screens in a real window (run it under tools/with-xvfb): the start
// screen, the day select, the options panel, a day, its pause window and a confirmation, the
// game-over window, a dialogue and the success window, in English and in Portuguese. For looking
// at, not a test: it checks nothing but that each picture was saved.
//
// usage: campaign_shots OUTPUT_DIR [WIDTHxHEIGHT]
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "battle/GameStatus.h"
#include "battle/LevelLoader.h"
#include "content/GameData.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/RenderSystem.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/backend/glfw/GlRenderer.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/backend/glfw/Screenshot.h"
#include "menus/PauseButton.h"
#include "menus/StartScreenControls.h"
#include "menus/TitleClick.h"
#include "progression/GameSettings.h"
#include "story/DialogueLibrary.h"
#include "story/DialogueSystem.h"

namespace {

using kivalor::GameSettings;

struct Shot {
    const char* name;
    int scene;
    // Called once the scene is loaded; returns after running the frames it needs.
    std::function<void(engine::Engine&, const std::function<void(int)>&)> play;
};

template <class T>
T* Find() {
    return engine::Scene::Current()->FindObjectOfType<T>(true);
}

const std::vector<Shot>& Shots() {
    static const std::vector<Shot> shots = {
        {"start", 0, [](engine::Engine&, const auto& run) { run(60); }},
        {"day-select", 0,
         [](engine::Engine&, const auto& run) {
             run(10);
             Find<kivalor::TitleClick>()->BeginIntro();
             run(260);
         }},
        {"options", 0,
         [](engine::Engine&, const auto& run) {
             run(10);
             Find<kivalor::TitleClick>()->BeginIntro();
             run(230);
             Find<kivalor::StartScreenControls>()->ToggleOptions(true);
             run(30);
         }},
        {"info", 0,
         [](engine::Engine&, const auto& run) {
             run(10);
             Find<kivalor::TitleClick>()->BeginIntro();
             run(230);
             Find<kivalor::StartScreenControls>()->ToggleInfo(true);
             run(30);
         }},
        {"day", 1, [](engine::Engine&, const auto& run) { run(360); }},
        {"pause", 1,
         [](engine::Engine&, const auto& run) {
             run(300);
             kivalor::PauseButton::instance->PauseGame();
             run(40);
         }},
        {"pause-confirm", 1,
         [](engine::Engine&, const auto& run) {
             run(300);
             kivalor::PauseButton::instance->PauseGame();
             run(30);
             kivalor::PauseButton& pause = *kivalor::PauseButton::instance;
             pause.ConfirmWindow(*pause.confirmExitWindow);
             run(30);
         }},
        {"game-over", 1,
         [](engine::Engine&, const auto& run) {
             run(300);
             kivalor::GameStatus::instance->TakeLife();
             run(720);
         }},
        {"dialogue", 2,
         [](engine::Engine&, const auto& run) {
             run(300);
             kivalor::DialogueSystem& box = *kivalor::DialogueSystem::instance;
             box.StartSequence(box.StartDialogue(kivalor::DialogueLibrary::Get("success.day2")));
             run(150);
         }},
        {"success", 3,
         [](engine::Engine&, const auto& run) {
             run(300);
             kivalor::DialogueSystem::instance->SuccessDialogue("success.day3");
             run(400);
         }},
    };
    return shots;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: campaign_shots OUTPUT_DIR [WIDTHxHEIGHT]\n");
        return 2;
    }
    const std::string dir = argv[1];
    engine::WindowOptions options;
    if (argc > 2) {
        std::string error = options.ParseSize(argv[2]);
        if (!error.empty()) {
            std::fprintf(stderr, "campaign_shots: %s\n", error.c_str());
            return 2;
        }
    }
    options.title = "campaign screenshots";
    kivalor::GameData::LoadAll();
    kivalor::RegisterScenes();
    engine::GlfwWindow window;
    if (!window.Open(options)) return 1;
    engine::GlRenderer renderer;
    if (!renderer.Init()) return 1;
    int failures = 0;
    for (const auto& [code, language] :
         {std::pair{GameSettings::kEnglish, "en"}, std::pair{GameSettings::kPortuguese, "pt"}}) {
        for (const Shot& shot : Shots()) {
            engine::Prefs::SetStorage(nullptr);
            GameSettings::ResetToInitialValues();
            GameSettings::SetGameLanguage(code);
            GameSettings::SetLevelDone(5);
            engine::Engine engine;
            engine.GetSystem<engine::RenderSystem>()->SetBackend(&renderer);
            if (!engine.LoadSceneNow(shot.scene)) return 1;
            auto run = [&](int frames) {
                for (int f = 0; f < frames; ++f) {
                    window.PollEvents();
                    int w = window.PixelWidth();
                    int h = window.PixelHeight();
                    engine::Screen::SetSize(w, h);
                    renderer.SetFramebufferSize(w, h);
                    engine.Step();
                    engine.Render();
                    if (f + 1 < frames) window.SwapBuffers();
                }
            };
            shot.play(engine, run);
            const std::string path = dir + "/" + shot.name + "-" + language + ".png";
            if (engine::Screenshot::SaveBackBuffer(window.PixelWidth(), window.PixelHeight(), path)) {
                std::printf("campaign_shots: saved %s\n", path.c_str());
            } else {
                ++failures;
            }
            window.SwapBuffers();
            engine.GetSystem<engine::RenderSystem>()->SetBackend(nullptr);
        }
    }
    return failures == 0 ? 0 : 1;
}
