#pragma once
// The field's part of the state report: every enemy and defender in the scene whatever it is doing,
// meat on the field, eggs on their way, the mascot, the alarm arrows and the egg buttons.
// docs/headless.md lists the fields.
#include "app/JsonObject.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace kivalor {

class FieldState {
public:
    // Adds allEnemies, allDefenders, meatDrops, eggs, mascot, alarms and buttons.
    static void AddTo(JsonObject& report, const engine::Scene& scene);
    // The health of a combatant's object (0 for an object without one).
    static float HealthOf(const engine::GameObject& combatant);
};

}  // namespace kivalor
