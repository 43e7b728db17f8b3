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
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/ui/Toggle.h"
#include "menus/OptionsManager.h"
#include "menus/PauseButton.h"
#include "menus/StartScreenControls.h"
#include "menus/TitleClick.h"
#include "progression/GameSettings.h"
#include "story/DialogueLibrary.h"
#include "story/DialogueSystem.h"
#include "tests/window/ShotWindow.h"

namespace {

using kivalor::GameSettings;

// One picture: main loads the scene by its number, lets play drive it, then saves the window under
// the name plus "-en" or "-pt", as in "pause-pt". Names must stay distinct in the table, or two
// pictures would share a file name.
struct Shot {
    const char* name;
    int scene;
    // Called once the scene is loaded; returns after running the frames it needs.
    std::function<void(engine::Engine&, const std::function<void(int)>&)> play;
};

// Searches the scene that is current at the time of the call, so it works once the scene is
// loaded. The scripts below use the result without a null test: T has to exist in the scene their
// entry names.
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
             // The player ticks reduced motion, so the picture shows the switch on.
             if (auto* still = Find<kivalor::OptionsManager>()->reducedMotionToggle.Get()) still->SetIsOn(true);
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
    // One window serves all the pictures; only the engine is replaced between them.
    ShotWindow window("campaign_shots");
    if (int code = window.Open(argc, argv); code != 0) return code;
    int failures = 0;
    for (const auto& [code, language] :
         {std::pair{GameSettings::kEnglish, "en"}, std::pair{GameSettings::kPortuguese, "pt"}}) {
        for (const Shot& shot : Shots()) {
            engine::Prefs::SetStorage(nullptr);
            // The settings are static and outlive each engine. The reset must come before the
            // language and progress, which it would overwrite, and all of them before the scene
            // loads and reads them.
            GameSettings::ResetToInitialValues();
            GameSettings::SetGameLanguage(code);
            GameSettings::SetLevelDone(5);
            engine::Engine engine;
            window.Attach(engine);
            // A scene that can't load ends the whole run, while a failed save is counted and the
            // other pictures are still taken.
            if (!engine.LoadSceneNow(shot.scene)) return 1;
            auto run = [&](int frames) { window.Run(engine, frames); };
            shot.play(engine, run);
            if (!window.Save(std::string(shot.name) + "-" + language)) ++failures;
            // The engine dies at the end of this pass but the window lives on, so they are parted
            // first.
            window.Detach(engine);
        }
    }
    return failures == 0 ? 0 : 1;
}
