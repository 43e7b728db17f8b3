#pragma once
// A dragon kind whose own behaviour has not come yet (the Topaz). It hatches,
// registers, can be dragged, takes hits, freezes, dies and poses like every dragon, but it does not
// attack. Its template tells its kind.
#include "field/Defender.h"

namespace kivalor {

class StandInDragon : public engine::Copyable<StandInDragon, Defender> {
public:
    void AnimationPlayAttackVoice() override {}
    void AnimationAttackEvent_1() override {}
    void AnimationAttackEvent_2() override {}
    void SetSpawningSound() override;
    void CheckForAttack() override {}
    void SetCrystalUpgrade() override {}
};

}  // namespace kivalor
