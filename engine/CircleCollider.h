#pragma once
// A round collider: blasts, plasma balls, areas of effect.
#include "engine/Collider.h"

namespace engine {

class CircleCollider : public Copyable<CircleCollider, Collider> {
public:
    CircleCollider() = default;
    explicit CircleCollider(float radiusIn, Vec2 offsetIn = {}) : radius(radiusIn) { offset = offsetIn; }

    // In the object's own units; the larger of the object's scales stretches it.
    float radius = 0.5f;

    Shape WorldShape() const override;
};

}  // namespace engine
