#pragma once
// The machine's plasma ball: it rolls down the lane, burns whatever it passes, and near the cave's
// end sets the lane's floor on fire.
#include "engine/Body2D.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"

namespace kivalor {

class BossPlasmaBall : public engine::Copyable<BossPlasmaBall> {
public:
    static constexpr float kDamage = 100;
    static constexpr float kFireAtX = 1;    // it lights the floor once it is past this
    static constexpr float kFloorFireX = 4; // where the burning floor lies, along the lane
    static constexpr float kEndX = -2;
    static constexpr float kLinger = 2;

    // ---- designer values ----
    engine::Handle<engine::Body2D> myRB2D;
    engine::Prefab floorfire;

    // ---- state ----
    bool fire = false;
    bool stopped = false;

    void OnUpdate() override;
    void OnTriggerBegin(engine::Collider& other) override;
};

}  // namespace kivalor
