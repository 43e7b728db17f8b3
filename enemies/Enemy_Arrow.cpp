/*
 * Carries one arrow from launch to rest. The first frame records the launch point, and both
 * endings are measured from it: a trigger contact that passes Hits, or a fall to kGroundDrop below
 * the launch height. Both go through Stick, which takes away collider and body, and the missing
 * body is what stops OnUpdate from then on.
 */
#include "enemies/Enemy_Arrow.h"

#include <cmath>

#include "audio/SoundBoard.h"
#include "combat/CombatantIds.h"
#include "combat/HealthControl.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/FieldGeometry.h"

namespace kivalor {

void Enemy_Arrow::OnFirstFrame() {
    if (engine::AudioSource* source = audioSource.Get()) {
        if (SoundBoard* board = SoundBoard::instance.Get()) source->volume = board->sfxVolume;
    }
    engine::Vec3 at = transform().Position();
    x0 = at.x;
    y0 = at.y;
    // The lifetime runs from the first frame, whether the arrow is by then flying, stuck in a
    // victim or in the ground.
    gameObject().GetScene().Destroy(gameObject(), kLifetime);
}

void Enemy_Arrow::OnUpdate() {
    if (body.Get() == nullptr) return;
    PointAlongFlight();
    // Launched at y 3, it sticks once y is 2.6 or less. Stick clears the body, so this branch runs
    // once although hit stays false.
    if (!hit && transform().Position().y <= y0 - kGroundDrop) {
        Stick();
        stuckIn = "ground";
        // In the ground it lies behind what stands on its row.
        if (engine::SpriteRenderer* r = sprite.Get()) r->sortingOrder = FieldGeometry::DefenderOrder(y0) - 2;
        engine::Vec3 at = transform().Position();
        engine::Trace::Event("arrow_hit", {{"in", "ground"}, {"x", at.x}, {"y", at.y}});
    }
}

void Enemy_Arrow::PointAlongFlight() {
    engine::Vec2 v = body.Get()->Velocity();
    if (v.x == 0 && v.y == 0) return;
    transform().SetRotationZ(std::atan2(v.y, v.x) * engine::Mathf::kRad2Deg);
}

bool Enemy_Arrow::Hits(float x, float y, float fromX, float fromY, bool carriedEmerald) {
    return carriedEmerald || (y <= fromY + kHitCeiling && x < fromX);
}

void Enemy_Arrow::OnTriggerBegin(engine::Collider& other) {
    if (hit) return;
    engine::Vec3 at = transform().Position();
    if (!Hits(at.x, at.y, x0, y0, other.gameObject().CompareTag(kCarriedEmeraldTag))) return;
    Hit(other);
}

void Enemy_Arrow::Hit(engine::Collider& other) {
    hit = true;
    engine::Scene& scene = gameObject().GetScene();
    Stick();
    if (engine::GameObject* trail = Trail.Get()) scene.Destroy(*trail);
    engine::GameObject& victim = other.gameObject();
    // Parenting comes before the health lookup below, which climbs from the arrow through the
    // victim.
    transform().SetParent(&victim.transform(), true);
    stuckIn = victim.Name();
    if (engine::AudioSource* source = audioSource.Get(); source != nullptr && hitSound) source->PlayOneShot(hitSound, 1);
    HealthControl* health = GetComponentInParent<HealthControl>();
    const bool hurts = health != nullptr && health->isAlive;
    engine::Trace::Event("arrow_hit", {{"in", victim.Name()},
                                       {"id", hurts ? CombatantIds::Of(health->transform().Root().gameObject()) : 0},
                                       {"damage", hurts ? damage : 0.0f}});
    if (hurts) health->TakeDamage(damage);
}

void Enemy_Arrow::Stick() {
    engine::Scene& scene = gameObject().GetScene();
    if (engine::Collider* c = myCollider.Get()) scene.Destroy(*c);
    if (engine::Body2D* b = body.Get()) scene.Destroy(*b);
    myCollider = nullptr;
    body = nullptr;
    if (engine::SpriteRenderer* r = sprite.Get(); r != nullptr && arrowHit != nullptr) r->sprite = arrowHit;
}

}  // namespace kivalor
