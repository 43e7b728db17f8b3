#include "engine/BoxCollider.h"

#include <cmath>

namespace engine {

Collider::Shape BoxCollider::WorldShape() const {
    Affine2D m = transform().WorldMatrix();
    Vec2 center = m.Apply(Vec3(offset)).XY();
    // The axis-aligned box around the box as its object's scale and rotation place it: exact for
    // unturned, mirrored or quarter-turned objects.
    float hx = std::fabs(size.x) / 2;
    float hy = std::fabs(size.y) / 2;
    Vec2 extent{std::fabs(m.a) * hx + std::fabs(m.c) * hy, std::fabs(m.b) * hx + std::fabs(m.d) * hy};
    return Shape::Box(center, extent * 2);
}

}  // namespace engine
