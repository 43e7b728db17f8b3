#pragma once
// Particle hits against the physics world: the first collider (in creation order, triggers
// included) on the effect's layers that a particle's circle overlaps; the hit goes to the
// collider's object (and its body's) as OnParticleHit.
#include "engine/ParticleCollisionQuery.h"

namespace engine {

class PhysicsParticleQuery : public ParticleCollisionQuery {
public:
    bool FirstHit(Vec2 centre, float radius, std::uint32_t layerMask, ParticleHit& hit) override;
    void Deliver(const ParticleHit& hit, GameObject& particleObject) override;
};

}  // namespace engine
