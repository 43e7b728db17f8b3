#pragma once
// How particles find what they hit: a circle test against colliders, and the delivery of a hit to
// the collider's object. PhysicsParticleQuery asks the physics world; tests may install their own.
#include <cstdint>

#include "engine/Vec2.h"

namespace engine {

class Collider;
class GameObject;

struct ParticleHit {
    Collider* collider = nullptr;  // the collider hit
    Vec2 normal{0, 1};              // the way out of it, for bouncing
};

class ParticleCollisionQuery {
public:
    virtual ~ParticleCollisionQuery() = default;
    // The first collider (in the physics world's own fixed order) on a layer of the mask that a
    // circle overlaps.
    virtual bool FirstHit(Vec2 centre, float radius, std::uint32_t layerMask, ParticleHit& hit) = 0;
    // Tells the hit collider's object that a particle of particleObject's effect hit it.
    virtual void Deliver(const ParticleHit& hit, GameObject& particleObject) = 0;
};

}  // namespace engine
