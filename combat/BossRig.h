#pragma once
// The names the steam machine's code uses in its rig, and those of its fireball's fall.
namespace kivalor {

struct BossRig {
    static constexpr const char* kRig = "boss";

    static constexpr const char* kMove = "move";              // bool: rolling in
    static constexpr const char* kRetreat = "retreat";        // bool: steaming away
    static constexpr const char* kDead = "dead";              // bool: its fall
    static constexpr const char* kAttackHigh = "attackhigh";  // trigger: the cannon lobs a fireball
    static constexpr const char* kAttackLow = "attacklow";    // trigger: the mouth spits a plasma ball

    static constexpr const char* kAttackHighEvent = "AttackHigh";  // the fireball leaves the cannon
    static constexpr const char* kAttackLowEvent = "AttackLow";    // the plasma ball leaves the mouth
    static constexpr const char* kEndAttack = "EndAttack";         // the shot's clip is over
    static constexpr const char* kWalkShake = "WalkShake";         // a wheel's heavy turn
    static constexpr const char* kChooChoo = "ChooChoo";           // the whistle as it leaves
    static constexpr const char* kDeathExplosion = "DeathExplosion";
    static constexpr const char* kCallWinEvent = "CallWinEvent";  // the wreck has settled
};

// The fireball's fall from the sky onto its square: one clip, the blast at its end.
struct BossFireballRig {
    static constexpr const char* kRig = "boss_fireball";
};

}  // namespace kivalor
