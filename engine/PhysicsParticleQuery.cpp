/*
 * Finds the collider a particle touches through the overlap queries, derives a surface normal from
 * the shape's centre and size, and hands hits on to PhysicsWorld for delivery.
 */
#include "engine/PhysicsParticleQuery.h"

#include <cmath>

#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"

namespace engine {

bool PhysicsParticleQuery::FirstHit(Vec2 centre, float radius, std::uint32_t layerMask, ParticleHit& hit) {
    Collider* c = radius > 0 ? Physics::OverlapCircle(centre, radius, layerMask, true)
                             : Physics::OverlapPoint(centre, layerMask, true);
    if (c == nullptr) return false;
    hit.collider = c;
    // The way out: from a circle's centre, or through the nearest side of a box.
    Collider::Shape shape = c->WorldShape();
    Vec2 d = centre - shape.center;
    if (shape.kind == Collider::Shape::Kind::Circle) {
        // A particle exactly at the centre has no direction to normalise, so it is sent up.
        hit.normal = d.SqrLength() > 0 ? d.Normalized() : Vec2{0, 1};
    } else {
        // Depth inside each pair of sides; the smaller one wins, a tie going to y. With half size
        // (2, 1) and d (1.5, 0.2) the depths are 0.5 and 0.8, so the normal is (1, 0).
        float overX = shape.halfSize.x - std::abs(d.x);
        float overY = shape.halfSize.y - std::abs(d.y);
        if (overX < overY) hit.normal = {d.x < 0 ? -1.0f : 1.0f, 0};
        else hit.normal = {0, d.y < 0 ? -1.0f : 1.0f};
    }
    return true;
}

void PhysicsParticleQuery::Deliver(const ParticleHit& hit, GameObject& particleObject) {
    if (hit.collider != nullptr) PhysicsWorld::DeliverParticleHit(*hit.collider, particleObject);
}

}  // namespace engine
