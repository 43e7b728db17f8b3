/*
 * The first frame schedules two removals, the heat's trigger first and then this whole object;
 * until the trigger goes, each contact costs the toucher a slice of health.
 */
#include "combat/BossFloorFire.h"

#include "battle/GameStatus.h"
#include "combat/HealthControl.h"
#include "enemies/BurningGround.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"

namespace kivalor {

void BossFloorFire::OnFirstFrame() {
    engine::Scene& scene = gameObject().GetScene();
    if (engine::GameObject* trigger = colliderObj.Get()) scene.Destroy(*trigger, kBurnSeconds);
    scene.Destroy(gameObject(), kLifeSeconds);
}

void BossFloorFire::OnTriggerStay(engine::Collider& other) {
    if (GameStatus::gameOver) return;
    if (!BurningGround::Reaches(other.transform().Position().y, transform().Position().y)) return;
    HealthControl* health = other.transform().Root().gameObject().GetComponent<HealthControl>();
    // Scaling by frame time keeps the loss independent of frame rate: a 0.02 s frame takes 2.
    if (health != nullptr && health->isAlive) health->TakeDamage(kDamagePerSecond * engine::Time::DeltaTime());
}

}  // namespace kivalor
