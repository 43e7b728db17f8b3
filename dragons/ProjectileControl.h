#pragma once
// A dragon's shot (a Ruby's fireball, a Crystal dragon's shard): each shooting dragon keeps a pool
// of two, reused shot after shot. It flies straight along its lane and hurts the first living thing
// with health it touches, then bursts and goes back to its dragon's side.
#include <span>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"

namespace kivalor {

class ProjectileControl : public engine::Copyable<ProjectileControl> {
public:
    enum class DefenderType { Ruby = 0, Crystal = 1 };
    static constexpr float kResetDelay = 0.7f;

    // ---- template values ----
    DefenderType defenderType = DefenderType::Ruby;
    float speed = 6;  // world units per second
    engine::Handle<engine::Collider> ballCollider;
    engine::Handle<engine::ParticleSystem> defaultParticles;
    engine::Handle<engine::GameObject> defaultFX;
    engine::Handle<engine::ParticleSystem> lavaParticles;
    engine::Handle<engine::GameObject> lavaFX;

    // ---- state ----
    // Set while not flying (after a hit, or stowed): it neither moves nor hits.
    bool alreadyHit = true;
    bool free = true;
    engine::Handle<engine::GameObject> originalParent;
    engine::Vec2 direction{1, 0};

    void Shoot(engine::Vec2 dir);
    // A dragon's shot from its pool: the first free projectile (the first one when all are out) starts
    // again from the fire point, to the left when the dragon faces left (scale x exactly -1), else to
    // the right. Returns it, or none when the pool is empty.
    static ProjectileControl* ShootFromPool(std::span<engine::Handle<ProjectileControl>> pool,
                                            const engine::GameObject* firepoint, float facingX);
    bool IsFree() const { return free; }
    // Back to its dragon's side (or gone, when its dragon is).
    void ResetProjectile();

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnTriggerBegin(engine::Collider& other) override;

private:
    engine::Sequence Contact(engine::Handle<engine::Collider> other);
    engine::ParticleSystem* Flying() const;
    engine::GameObject* Impact() const;
    bool lavaLook = false;
};

}  // namespace kivalor
