/*
 * Turns the live boss and the current scene into one JSON object, or the bare word null if either
 * is missing, so the result can be embedded as a value in both cases. The marked squares are
 * looked up in the scene by tag, not asked of the boss.
 */
#include "app/BossState.h"

#include "app/FieldState.h"
#include "app/JsonObject.h"
#include "combat/Boss.h"
#include "combat/CombatantIds.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"

namespace kivalor {

namespace {
// The first match wins, so the order is a priority: a dead boss with its attack flag still set
// reads "dead", and an attack outranks a retreat.
const char* Doing(const Boss& b) {
    if (b.isDead) return "dead";
    if (b.isAttacking) return "attacking";
    if (b.isRetreating) return b.isOnCooldown ? "away" : "leaving";
    if (b.isMoving) return "arriving";
    return "pausing";
}
}  // namespace

std::string BossState::Json() {
    const Boss* b = Boss::instance.Get();
    engine::Scene* scene = engine::Scene::Current();
    if (b == nullptr || scene == nullptr) return "null";
    const engine::Vec3 at = b->transform().Position();
    std::string marks;
    for (const engine::GameObject* mark : scene->FindObjectsWithTag(Boss::kTargetTag)) {
        const engine::Vec3 m = mark->transform().Position();
        // The comma goes in front of each mark but the first, so none trails; without marks the
        // list closes as [].
        marks += (marks.empty() ? "" : ",") + JsonObject().Num("x", m.x).Num("y", m.y).Close();
    }
    // The bar's handle may be empty while the boss exists; lifeBar is then 0.
    const engine::Slider* bar = b->bossLifeBar.Get();
    return JsonObject()
        .Int("id", CombatantIds::Of(b->gameObject()))
        .Num("x", at.x)
        .Num("y", at.y)
        .Int("lane", b->Lane())
        .Text("doing", Doing(*b))
        .Int("visit", b->visits)
        .Int("attacks", b->attackCount)
        .Num("cooldown", b->coolDownTimer)
        .Bool("sendsSupport", b->canSendWave)
        .Bool("onField", !b->removedFromSpawner)
        .Num("health", FieldState::HealthOf(b->gameObject()))
        .Num("lifeBar", bar != nullptr ? bar->Value() : 0.0f)
        .Add("marks", "[" + marks + "]")
        .Close();
}

}  // namespace kivalor
