/*
 * Feeds scripted input and the built-in player into a run. Load() comes first, because UsesTouch()
 * searches the events it read; Attach() ties button lookups to one engine, and BeforeFrame() then
 * goes ahead of each step.
 */
#include "app/ScriptedPlay.h"

#include <optional>
#include <string_view>

#include "app/Autoplay.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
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
    // Keeps a reference to the engine, which must be alive whenever a button is looked up.
    input.SetButtonFinder([&engine](std::string_view text) -> std::optional<engine::Vec2> {
        engine::UiSystem* ui = engine.GetSystem<engine::UiSystem>();
        engine::Button* button = ui != nullptr ? ui->FindButton(text) : nullptr;
        if (button == nullptr) return std::nullopt;
        return button->ScreenCenter();
    });
}

void ScriptedPlay::BeforeFrame() {
    input.Feed(engine::Time::RealTime());
    if (options.autoplay) Autoplay::Frame();
}

}  // namespace kivalor
