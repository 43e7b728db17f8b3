#pragma once
// The lava ball a red-crystal Emerald spits from the cave's mouth at an area of the field: it flies
// in a straight line at its speed, then bursts on its target and shakes the camera.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Vec2.h"

namespace kivalor {

class EmeraldLavaBall : public engine::Copyable<EmeraldLavaBall> {
public:
    static constexpr float kRemovalDelay = 2;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 0.12f;

    engine::Handle<engine::ParticleSystem> lavaBall;   // the burning ball while it flies
    engine::Handle<engine::ParticleSystem> explosion;  // the burst at the target
    engine::Prefab launchFX;                           // copied and played where the ball starts
    float speed = 6;                                   // world units per second

    void ShootAtTarget(engine::Vec2 target);
    void OnUpdate() override;

    bool Flying() const { return flying; }
    bool Exploded() const { return exploded; }

private:
    void Explode();

    engine::Vec2 start;
    engine::Vec2 targetPos;
    float flightTime = 0;
    float t = 0;
    bool flying = false;
    bool exploded = false;
    engine::Handle<engine::GameObject> launched;
};

}  // namespace kivalor
