#pragma once
// The lane's floor burning behind the machine's plasma ball: for ten seconds everything standing in
// it loses health every moment; the flames die down a second after the heat is gone.
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace kivalor {

class BossFloorFire : public engine::Copyable<BossFloorFire> {
public:
    static constexpr float kDamagePerSecond = 100;
    static constexpr float kBurnSeconds = 10;
    static constexpr float kLifeSeconds = 11;

    // ---- designer values ----
    engine::Handle<engine::GameObject> colliderObj;  // carries the trigger

    void OnFirstFrame() override;
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace kivalor
