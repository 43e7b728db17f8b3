/*
 * Moves the ball in a straight line at a steady speed to the point given by ShootAtTarget, then
 * has its object destroyed after a short delay.
 */
#include "dragons/EmeraldLavaBall.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace kivalor {

namespace {
constexpr float kRemovalDelay = 2;
}  // namespace

void EmeraldLavaBall::ShootAtTarget(engine::Vec2 target) {
    targetPos = target;
    flying = true;
}

void EmeraldLavaBall::OnUpdate() {
    if (!flying) return;
    engine::Vec3 at = transform().Position();
    engine::Vec2 next = engine::Mathf::MoveTowards(at.XY(), targetPos, speed * engine::Time::DeltaTime());
    transform().SetPosition({next, at.z});
    // Works because the last step lands on the target exactly.
    if (next == targetPos) {
        flying = false;
        engine::GameObject::Destroy(gameObject(), kRemovalDelay);
    }
}

}  // namespace kivalor
