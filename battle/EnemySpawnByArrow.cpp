/*
 * Carries one enemy on an alarm arrow: SetArrowSpawn gives it a template and a lane, and the
 * arrow's animation event later reaches SpawnEnemy, which creates the enemy and destroys the
 * arrow.
 */
#include "battle/EnemySpawnByArrow.h"

#include "battle/BattleRigs.h"
#include "battle/EnemySpawner.h"
#include "battle/Templates.h"
#include "combat/CombatantIds.h"
#include "combat/Enemy.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Trace.h"

namespace kivalor {

void EnemySpawnByArrow::SetArrowSpawn(std::string templateId, int lane) {
    myPrefab = std::move(templateId);
    myLane = lane;
}

void EnemySpawnByArrow::OnAnimationEvent(std::string_view eventName) {
    if (eventName == LaneArrowRig::kSpawnEnemy) SpawnEnemy();
}

void EnemySpawnByArrow::SpawnEnemy() {
    // A plain alarm arrow still has lane -1, so it makes nothing and is not destroyed here.
    if (myLane < 1) return;
    engine::Scene& scene = gameObject().GetScene();
    if (const TemplateInfo* info = Templates::Find(myPrefab)) {
        engine::GameObject& enemy =
            scene.Instantiate(info->prefab, engine::Vec3{EnemySpawner::kEntryX, static_cast<float>(myLane), 0});
        if (auto* e = enemy.GetComponent<Enemy>()) e->templateId = myPrefab;
        engine::Trace::Event(
            "spawn",
            {{"template", myPrefab}, {"name", enemy.Name()}, {"lane", myLane}, {"id", CombatantIds::Of(enemy)}});
    } else {
        engine::Log::WarningOnce("template:" + myPrefab, "there is no enemy template '" + myPrefab + "'");
    }
    // A second event on this arrow then stops at the lane check above.
    myLane = -1;  // once
    scene.Destroy(gameObject());
}

}  // namespace kivalor
