#pragma once
// The lava ball a red-crystal Emerald spits from the cave's mouth at an area of the field. For now
// it flies straight to its target and goes; its burst comes with the Emerald's own kind.
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace kivalor {

class EmeraldLavaBall : public engine::Copyable<EmeraldLavaBall> {
public:
    float speed = 6;  // world units per second

    void ShootAtTarget(engine::Vec2 target);
    void OnUpdate() override;

private:
    engine::Vec2 targetPos;
    bool flying = false;
};

}  // namespace kivalor
