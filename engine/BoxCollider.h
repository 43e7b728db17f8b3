#pragma once
// A rectangular collider: grid squares, bodies of dragons and soldiers, projectiles.
#include "engine/Collider.h"

namespace engine {

class BoxCollider : public Copyable<BoxCollider, Collider> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 sizeIn, Vec2 offsetIn = {}) : size(sizeIn) { offset = offsetIn; }

    // In the object's own units; the object's scale stretches it (its sign is ignored).
    Vec2 size{1, 1};

    Shape WorldShape() const override;
};

}  // namespace engine
