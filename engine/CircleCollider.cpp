/*
 * Builds the world circle from the object's matrix, keeping it round under uneven scaling.
 */
#include "engine/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::Shape CircleCollider::WorldShape() const {
    Affine2D m = transform().WorldMatrix();
    Vec2 center = m.Apply(Vec3(offset)).XY();
    // Scales 2 and 3 turn radius 0.5 into 1.5.
    float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    return Shape::Circle(center, radius * scale);
}

}  // namespace engine
