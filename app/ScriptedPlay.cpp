/*
 * Plays a run from a script, the built-in player or both. Load must come first, since UsesTouch
 * searches the loaded events; Attach follows once there is an engine, then BeforeFrame ahead of
 * each step.
 */
#include "app/ScriptedPlay.h"

#include <optional>
#include <string_view>

#include "app/Autoplay.h"
#include "battle/LevelLoader.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace kivalor {

bool ScriptedPlay::Load(std::string& error) {
    if (options.inputPath.empty()) return true;
    return input.Load(options.inputPath, error);
}

bool ScriptedPlay::UsesTouch() const {
    for (const auto& e : input.Events()) {
        if (e.action == engine::ScriptedInput::Action::Tap) return true;
    }
    return false;
}

void ScriptedPlay::Attach(engine::Engine& engine) {
    if (options.autoplay && options.scene == LevelLoader::kStartScene) Autoplay::PlayOnAfterLosses();
    // The finder keeps a reference to the engine, so it must not be called after the engine is
    // gone. An unknown text gives no position.
    input.SetButtonFinder([&engine](std::string_view text) -> std::optional<engine::Vec2> {
        engine::UiSystem* ui = engine.GetSystem<engine::UiSystem>();
        engine::Selectable* control = ui != nullptr ? ui->FindControl(text) : nullptr;
        if (control == nullptr) return std::nullopt;
        return control->GetComponent<engine::RectTransform>()->ScreenCenter();
    });
}

void ScriptedPlay::BeforeFrame() {
    input.Feed(engine::Time::RealTime());
    if (options.autoplay) Autoplay::Frame();
}

}  // namespace kivalor
