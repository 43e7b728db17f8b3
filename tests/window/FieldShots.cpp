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

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "field/Egg.h"
#include "field/FieldAutoplay.h"
#include "field/GridController.h"
#include "field/UIManager.h"
#include "progression/GameSettings.h"
#include "tests/window/ShotWindow.h"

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
    ShotWindow window("field_shots");
    if (int code = window.Open(argc, argv); code != 0) return code;
    int failures = 0;
    for (const Shot& shot : Shots()) {
        engine::Prefs::SetStorage(nullptr);
        kivalor::GameSettings::ResetToInitialValues();
        kivalor::GameSettings::SetLevelDone(5);
        engine::Random::Seed(3);
        kivalor::FieldAutoplay::Reset();
        engine::Engine engine;
        window.Attach(engine);
        if (!engine.LoadSceneNow(shot.scene)) return 1;
        Run run = [&](int frames, bool autoplay) {
            window.Run(engine, frames, autoplay ? std::function<void()>(kivalor::FieldAutoplay::Frame) : nullptr);
        };
        shot.play(run);
        if (!window.Save(shot.name)) ++failures;
        window.Detach(engine);
    }
    return failures == 0 ? 0 : 1;
}
