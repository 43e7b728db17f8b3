#pragma once
// Writes a "scene" event to the trace each time a scene has been built (headless runs).
#include "engine/EngineSystem.h"

namespace kivalor {

class SceneTrace : public engine::EngineSystem {
public:
    void SceneLoaded(engine::Scene& scene) override;
};

}  // namespace kivalor
