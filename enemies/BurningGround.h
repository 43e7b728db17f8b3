#pragma once
// The fire a chemist's bomb leaves on its square: for ten seconds it burns whatever stands in it,
// dragon, plant or soldier alike, a steady `fireDamage` a second, then it dies down.
#include "engine/AudioClip.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"

namespace kivalor {

class BurningGround : public engine::Copyable<BurningGround> {
public:
    static constexpr float kBurnTime = 10;
    static constexpr float kBelowFeet = 0.2f;  // what stands lower than this under the fire is out of it

    // ---- designer values ----
    engine::Handle<engine::Collider> fireCollider;  // off until the bomb bursts
    engine::Handle<engine::ParticleSystem> fire;
    engine::Handle<engine::GameObject> scorch;  // the blackened patch under the flames
    engine::AudioClipRef crackle;
    float fireDamage = 100;  // a second

    // ---- state ----
    bool burning = false;

    // The bomb has burst here: the fire is lit.
    void Light();
    // Whether something whose collider stands at y is in the fire lit at fireY.
    static bool Reaches(float y, float fireY);
    void OnTriggerStay(engine::Collider& other) override;

private:
    engine::Sequence Burn();
    void Report();
    int crackleId = -1;
};

}  // namespace kivalor
