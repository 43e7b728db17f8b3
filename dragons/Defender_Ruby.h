#pragma once
// The Ruby, the basic ranged dragon: while any soldier is on its lane it spits a fireball along the
// lane at a fixed interval, turning round when the nearest soldier has already passed it. Its two
// fireballs are reused shot after shot.
#include <array>
#include <vector>

#include "dragons/ProjectileControl.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"
#include "field/Defender.h"

namespace kivalor {

class Defender_Ruby : public engine::Copyable<Defender_Ruby, Defender> {
public:
    static constexpr int kMyDefenderType = 1;
    static constexpr float kBaseDamage = 100;
    static constexpr float kRedCrystalDamage = 175;
    static constexpr float kBlueCrystalInterval = 1.25f;
    static constexpr float kBlueCrystalMoveSpeed = 3;
    static constexpr float kBlueCrystalCooldown = 20;

    // Shared by every Ruby.
    static inline float atkDamage = kBaseDamage;
    static inline int crystalUpgd = -1;

    // ---- template values ----
    float attackInterval = 2;
    std::array<engine::Handle<ProjectileControl>, 2> projectile;
    engine::Handle<engine::GameObject> firepoint;
    std::vector<engine::Handle<engine::ParticleSystem>> particles;

    Defender_Ruby() { myDefenderType = kMyDefenderType; }

    void OnUpdate() override;
    void AnimationPlayAttackVoice() override;
    void AnimationAttackEvent_1() override;
    void AnimationAttackEvent_2() override {}
    void SetSpawningSound() override;
    void CheckForAttack() override;
    void SetUp() override;
    void SetCrystalUpgrade() override;
    void AnimateHit() override;

    // A crystal colour on the Ruby: 0 red (175 a hit, lava fireballs), 1 blue (faster shots, runs
    // and recharges), 2 green (twice the health); anything else does nothing.
    void ApplyCrystalUpgrade(int colourIndex);

private:
    engine::Sequence Attack();
    bool turnBack = false;
};

}  // namespace kivalor
