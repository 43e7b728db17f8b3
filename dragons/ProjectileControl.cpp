/*
 * Flies a pooled shot along its lane and lets it hurt one target per flight. ShootFromPool picks a
 * projectile and Shoot detaches and arms it; OnUpdate then moves it until alreadyHit is set. A
 * touch starts Contact, which deals the damage, waits for the burst and calls ResetProjectile to
 * bring the shot home. Two flags share the work: alreadyHit ends movement and damage at the moment
 * of contact, while free stays false until the reset.
 */
#include "dragons/ProjectileControl.h"

#include "combat/HealthControl.h"
#include "dragons/Defender_Crystal.h"
#include "dragons/Defender_Ruby.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace kivalor {

engine::ParticleSystem* ProjectileControl::Flying() const {
    return lavaLook ? lavaParticles.Get() : defaultParticles.Get();
}

engine::GameObject* ProjectileControl::Impact() const { return lavaLook ? lavaFX.Get() : defaultFX.Get(); }

void ProjectileControl::OnFirstFrame() {
    if (defenderType == DefenderType::Ruby && Defender_Ruby::crystalUpgd == 0) {
        // A red-crystal Ruby spits lava.
        if (engine::ParticleSystem* p = defaultParticles.Get()) p->gameObject().SetActive(false);
        if (engine::GameObject* fx = defaultFX.Get()) fx->SetActive(false);
        if (engine::ParticleSystem* p = lavaParticles.Get()) p->gameObject().SetActive(true);
        // Set before Flying is asked below, so that the lava particles are the ones stopped and
        // cleared.
        lavaLook = true;
    }
    if (engine::ParticleSystem* p = Flying()) p->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    // Remembered now because Shoot detaches the projectile. One that starts without a parent has
    // no home and is destroyed at its first reset.
    if (engine::Transform* parent = transform().Parent()) originalParent = parent->gameObject();
}

ProjectileControl* ProjectileControl::ShootFromPool(std::span<engine::Handle<ProjectileControl>> pool,
                                                    const engine::GameObject* firepoint, float facingX) {
    ProjectileControl* shot = nullptr;
    for (auto& p : pool) {
        if (ProjectileControl* candidate = p.Get(); candidate != nullptr && candidate->IsFree()) {
            shot = candidate;
            break;
        }
    }
    if (shot == nullptr && !pool.empty()) shot = pool.front().Get();  // all busy: the first is shot again
    if (shot == nullptr) return nullptr;
    if (firepoint != nullptr) shot->transform().SetPosition(firepoint->transform().Position());
    shot->Shoot({facingX == -1 ? -1.0f : 1.0f, 0});
    return shot;
}

void ProjectileControl::Shoot(engine::Vec2 dir) {
    direction = dir;
    transform().SetParent(nullptr, true);
    alreadyHit = false;
    if (engine::Collider* c = ballCollider.Get()) c->SetEnabled(true);
    if (engine::ParticleSystem* p = Flying()) p->Play(true);
    if (engine::GameObject* fx = Impact()) fx->SetActive(false);
    free = false;
}

void ProjectileControl::OnUpdate() {
    if (alreadyHit) return;
    transform().Translate(engine::Vec3{direction * (speed * engine::Time::DeltaTime()), 0});
}

void ProjectileControl::OnTriggerBegin(engine::Collider& other) { StartSequence(Contact(other)); }

// The sequence marks the shot as spent before its wait. If two enemies are touched together, the
// first takes the damage and the second call finds alreadyHit set and leaves.
engine::Sequence ProjectileControl::Contact(engine::Handle<engine::Collider> otherHandle) {
    engine::Collider* other = otherHandle.Get();
    if (other == nullptr) co_return;
    if (other->gameObject().CompareTag("Shredder")) {
        alreadyHit = true;
        if (engine::Collider* c = ballCollider.Get()) c->SetEnabled(false);
        if (engine::ParticleSystem* p = Flying())
            p->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
        ResetProjectile();
        co_return;
    }
    HealthControl* health = other->gameObject().GetComponentInParent<HealthControl>();
    if (alreadyHit || health == nullptr || !health->isAlive) co_return;
    alreadyHit = true;
    if (engine::Collider* c = ballCollider.Get()) c->SetEnabled(false);
    // Emission ends but the particles already in the air live out their time; the shredder case
    // above clears them at once.
    if (engine::ParticleSystem* p = Flying()) p->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
    if (engine::GameObject* fx = Impact()) fx->SetActive(true);
    // Damage is read at the hit, not at the shot, so a change made during the flight counts.
    health->TakeDamage(defenderType == DefenderType::Crystal ? Defender_Crystal::atkDamage : Defender_Ruby::atkDamage);
    co_await engine::WaitSeconds{kResetDelay};
    ResetProjectile();
}

void ProjectileControl::ResetProjectile() {
    free = true;
    engine::GameObject* parent = originalParent.Get();
    // The handle may still give an object already marked destroyed, so both cases are tested
    // before attaching to it.
    if (parent == nullptr || parent->IsDestroyed()) {
        gameObject().GetScene().Destroy(gameObject());
        return;
    }
    transform().SetParent(&parent->transform(), true);
    transform().SetPosition(parent->transform().Position());
}

}  // namespace kivalor
