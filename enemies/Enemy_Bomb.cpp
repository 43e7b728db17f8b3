/*
 * Spins a thrown flask until it falls to its target's height, then sets it on a whole square and
 * bursts it. SetTarget has to come before the flight is judged, for targetY decides when that is.
 * Explode freezes the body, clears the flask and trail, and then deals the blast and lights the
 * ground, all from the position OnUpdate has just rounded.
 */
#include "enemies/Enemy_Bomb.h"

#include <cmath>

#include "audio/SoundBoard.h"
#include "combat/CombatantIds.h"
#include "combat/HealthControl.h"
#include "enemies/BurningGround.h"
#include "engine/Collider.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"

namespace kivalor {

void Enemy_Bomb::SetTarget(engine::Vec2 target, const std::string& name) {
    // Only the height is kept; the landing column comes from where the flight has brought the
    // bomb.
    targetY = target.y;
    thrower = name;
}

// A bomb at (2.9, 2.98) lands on (3, 3); 2.5 goes to 2 and 3.5 to 4.
engine::Vec2 Enemy_Bomb::Landing(engine::Vec2 at) { return {std::nearbyint(at.x), std::nearbyint(at.y)}; }

void Enemy_Bomb::OnFirstFrame() {
    if (engine::AudioSource* source = fuse.Get()) {
        if (SoundBoard* board = SoundBoard::instance.Get()) source->volume = board->sfxVolume;
    }
}

void Enemy_Bomb::OnUpdate() {
    if (hit) return;
    if (engine::GameObject* flask = bombObject.Get()) {
        engine::Transform& t = flask->transform();
        t.SetLocalRotationZ(std::fmod(t.LocalRotationZ() + kSpin * engine::Time::DeltaTime(), 360.0f));
    }
    engine::Body2D* b = body.Get();
    if (b == nullptr) return;
    // The downward check matters when the hand is below the target: without it the bomb would
    // burst on its way up.
    if (transform().Position().y <= targetY && b->Velocity().y < 0) {
        const engine::Vec2 at = Landing(transform().Position().XY());
        // It keeps its depth behind the field, where taps don't look.
        transform().SetPosition({at.x, at.y, transform().Position().z});
        hit = true;
        Explode();
    }
}

void Enemy_Bomb::Explode() {
    engine::Scene& scene = gameObject().GetScene();
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && explosionSFX) {
        board->PlaySFX(explosionSFX, 0, 1);
    }
    if (engine::AudioSource* source = fuse.Get()) source->Stop();
    if (engine::Body2D* b = body.Get()) {
        b->SetVelocity({});
        // A static body no longer falls, so the burst and the fire stay on the square.
        b->SetType(engine::BodyType::Static);
    }
    if (engine::GameObject* trail = Trail.Get()) scene.Destroy(*trail);
    if (engine::GameObject* flask = bombObject.Get()) scene.Destroy(*flask);
    transform().SetRotationZ(0);
    if (engine::ParticleSystem* fx = explosion.Get()) fx->Play();
    const engine::Vec3 at = transform().Position();
    engine::Trace::Event("bomb_landed", {{"x", at.x}, {"y", at.y}, {"thrower", thrower}});
    Blast();
    if (BurningGround* ground = fire.Get()) ground->Light();
    scene.Destroy(gameObject(), kRemoveAfter);
}

void Enemy_Bomb::Blast() {
    // The first thing on the spot that can be hurt takes the blast, and only that one.
    const engine::Vec2 at = transform().Position().XY();
    for (engine::Collider* c : engine::Physics::OverlapBoxAll(at, kBlastBox)) {
        // The bomb's own colliders overlap the box too and are passed over.
        if (&c->transform().Root() == &transform().Root()) continue;
        HealthControl* health = c->transform().Root().gameObject().GetComponentInParent<HealthControl>();
        if (health == nullptr) continue;
        engine::Trace::Event("bomb_blast", {{"id", CombatantIds::Of(health->transform().Root().gameObject())},
                                            {"damage", health->isAlive ? explosionDamage : 0.0f}});
        if (health->isAlive) health->TakeDamage(explosionDamage);
        // One that is already dead also ends the search: it is reported with 0 damage and nothing
        // behind it is hurt.
        return;
    }
}

}  // namespace kivalor
