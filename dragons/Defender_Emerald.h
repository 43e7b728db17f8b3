#pragma once
// The Emerald, the dragon the mascot carries into battle: it is never laid on a square; the mascot
// flies its attack (a lane swept with flames, or a lava ball with the red crystal). This is the
// scene's single Emerald object: it holds the colour the grid's target marker and the mascot read,
// its voice and its defeat pose.
#include "engine/Handle.h"
#include "field/Defender.h"

namespace kivalor {

class Defender_Emerald : public engine::Copyable<Defender_Emerald, Defender> {
public:
    static constexpr int kMyDefenderType = 2;
    static constexpr float kBlueCrystalCooldown = 20;

    // Colour paired with the Emerald: -1 none, 0 red (a lava ball on an area), 1 blue (recharges in
    // 20 s), 2 green (its cheaper button, set by the crystal screen). Outlives the scene.
    static inline int crystalUpgd = -1;
    static inline engine::Handle<Defender_Emerald> instance;

    bool voicePlayed = false;

    Defender_Emerald() { myDefenderType = kMyDefenderType; }

    // The crystal screen applies the day's colour through here when the player confirms.
    void _SetCrystalUpgrade() { SetCrystalUpgrade(); }
    void SetCrystalUpgrade() override;
    // One colour index on the Emerald; anything but 0, 1, 2 leaves it as it was.
    static void ApplyCrystalUpgrade(int colourIndex);

    void AnimationPlayAttackVoice() override;
    void AnimationAttackEvent_1() override {}
    void AnimationAttackEvent_2() override {}
    void CheckForAttack() override {}
    void SetSpawningSound() override;
    void SetUp() override;
    void DeathSequence() override;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace kivalor
