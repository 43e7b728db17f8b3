/*
 * Walks every Enemy_Wizard in the current scene and turns each living one into a JSON object,
 * joined by commas into one array. The values are read straight from the wizard's own fields, its
 * transform and its shield, with the health coming from FieldState and the id from CombatantIds.
 * With no scene or no living wizard the result is an empty array.
 */
#include "app/WizardState.h"

#include "app/FieldState.h"
#include "app/JsonObject.h"
#include "combat/CombatantIds.h"
#include "enemies/Enemy_Wizard.h"
#include "enemies/MagicShield.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace kivalor {

namespace {
const char* Colour(Enemy_Wizard::WizardType type) {
    switch (type) {
        case Enemy_Wizard::WizardType::Red:
            return "red";
        case Enemy_Wizard::WizardType::Blue:
            return "blue";
        case Enemy_Wizard::WizardType::Green:
            return "green";
    }
    // Reached only by a value outside the three listed kinds, which reports as red.
    return "red";
}
}  // namespace

std::string WizardState::Json() {
    std::string out = "[";
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return "[]";
    for (const Enemy_Wizard* w : scene->FindObjectsOfType<Enemy_Wizard>()) {
        if (w->isDead) continue;
        const engine::Vec3 at = w->transform().Position();
        // A wizard without a shield reports shieldUp false and shieldHealth 0.
        const MagicShield* shield = w->magicShield.Get();
        // The text starts as "[", so a size of 1 means nothing is written yet, even when dead
        // wizards were skipped first.
        if (out.size() > 1) out += ",";
        out += JsonObject()
                   .Int("id", CombatantIds::Of(w->gameObject()))
                   .Text("colour", Colour(w->type))
                   .Num("x", at.x)
                   .Num("y", at.y)
                   .Int("lane", w->myLane)
                   .Bool("casting", w->isAttacking)
                   .Bool("teleporting", w->isOnTeleport)
                   .Num("cooldown", w->spellCooldownTimer)
                   .Num("spellCooldown", w->spellCooldown)
                   .Bool("shieldUp", shield != nullptr && shield->isOn)
                   .Num("shieldHealth", shield != nullptr ? shield->shieldHealth : 0.0f)
                   .Num("health", FieldState::HealthOf(w->gameObject()))
                   .Close();
    }
    return out + "]";
}

}  // namespace kivalor
