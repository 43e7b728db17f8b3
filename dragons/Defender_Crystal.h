#pragma once
// The Crystal dragon, the armoured one: it keeps its square, turns hard and shiny while any enemy is
// on its lane, and headbutts whoever touches it (a fixed blow and a shove back). A red crystal adds a
// shard shot along the lane about every 1.6 s; a blue one makes it run fast, trail dust and its
// button recharge in 15 s; a green one doubles its health.
#include <array>

#include "dragons/ProjectileControl.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"
#include "field/Defender.h"
#include "field/Egg.h"

namespace kivalor {

class Defender_Crystal : public engine::Copyable<Defender_Crystal, Defender> {
public:
    static constexpr int kMyDefenderType = Egg::Crystal;
    static constexpr float kShardDamage = 100;
    static constexpr float kHeadbuttDamage = 125;  // the shards' atkDamage never applies to it
    static constexpr float kAttackSeconds = 1.6f;  // one headbutt, or one shot
    static constexpr float kDustSeconds = 1.5f;    // the dust left on a headbutted enemy
    static constexpr float kBlueCrystalMoveSpeed = 3;
    static constexpr float kBlueCrystalCooldown = 15;

    // Shared by every Crystal dragon: the shards' damage, and the day's colour (-1 none, 0 red,
    // 1 blue, 2 green).
    static inline float atkDamage = kShardDamage;
    static inline int crystalUpgd = -1;

    // ---- template values ----
    std::array<engine::Handle<ProjectileControl>, 2> projectile;
    engine::Handle<engine::GameObject> firepoint;
    // Trails behind it with the blue crystal; a copy of it puffs on every enemy it headbutts.
    engine::Handle<engine::ParticleSystem> dustTrailParticles;
    // Glints twinkling over its scales while it is hard, with its material's shine.
    engine::Handle<engine::ParticleSystem> shineSparkles;

    // ---- state ----
    bool harden = true;                         // its lane holds an entry; recomputed every frame
    engine::Handle<engine::GameObject> target;  // the enemy of the current headbutt
    bool isShooting = false;

    Defender_Crystal() { myDefenderType = kMyDefenderType; }

    void OnUpdate() override { CheckForAttack(); }
    void OnTriggerStay(engine::Collider& other) override;

    void SetUp() override;
    void CheckForAttack() override;
    void SetCrystalUpgrade() override;
    // A colour index on the Crystal dragon; anything but 0, 1, 2 leaves it as it was.
    void ApplyCrystalUpgrade(int colourIndex);
    void AnimateHit() override;
    void AnimationPlayAttackVoice() override {}
    // The headbutt's impact frame.
    void AnimationAttackEvent_1() override;
    // The shot's release frame.
    void AnimationAttackEvent_2() override;
    void SetSpawningSound() override;

    // The new-defender scene's cue: an entry without an enemy on its lane makes it harden and shine
    // from the next frame.
    void ExternalCallShine();

private:
    engine::Sequence MeleeAttackAnimation();
    engine::Sequence RangedAttack();
    void SetHardenLook(bool on);

    // A headbutt waits behind a running shot; the contact it will strike is the latest one.
    bool headbuttWaiting = false;
    engine::Handle<engine::GameObject> waitingVictim;
};

}  // namespace kivalor
