/*
 * Watches how far left the ball has rolled and acts at two points, first laying the fire, then
 * halting and removing itself; hits on the way are dealt as contacts begin.
 */
#include "combat/BossPlasmaBall.h"

#include "combat/HealthControl.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transform.h"

namespace kivalor {

void BossPlasmaBall::OnUpdate() {
    const engine::Vec3 at = transform().Position();
    if (!fire && at.x < kFireAtX) {
        fire = true;
        // A ball at y 2.1 gives lane 2, so the fire lies squarely on the lane.
        const int lane = engine::Mathf::RoundToEvenInt(at.y);
        gameObject().GetScene().Instantiate(floorfire, {kFloorFireX, static_cast<float>(lane), -1});
        engine::Trace::Event("boss_floor_fire", {{"x", static_cast<double>(kFloorFireX)}, {"lane", static_cast<long long>(lane)}});
    }
    // The ball rests past this point while it lingers, so without the flag each frame would
    // schedule its removal again.
    if (!stopped && at.x <= kEndX) {
        stopped = true;
        if (engine::Body2D* body = myRB2D.Get()) body->SetVelocity({0, 0});
        gameObject().GetScene().Destroy(gameObject(), kLinger);
    }
}

void BossPlasmaBall::OnTriggerBegin(engine::Collider& other) {
    // Only what carries its health on the very object it touches: a dragon's or a plant's square.
    if (HealthControl* health = other.gameObject().GetComponent<HealthControl>(); health != nullptr && health->isAlive)
        health->TakeDamage(kDamage);
}

}  // namespace kivalor
