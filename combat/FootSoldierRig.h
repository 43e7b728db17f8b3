#pragma once
// The names the foot soldiers' code uses in their rigs (soldier, heavy, knight, paladin: one family,
// the same names in each), and the paladin's shock wave rig.
namespace kivalor {

// A foot soldier of the human army, any rank.
struct FootSoldierRig {
    // Every rank's rig has the id of its template.
    static constexpr const char* kRigs[] = {"soldier", "heavy", "knight", "paladin"};
    static constexpr const char* kPaladin = "paladin";

    static constexpr const char* kWalkSpeed = "WalkSpeed";  // float: the walk's pace
    static constexpr const char* kRun = "Run";              // bool: walking
    static constexpr const char* kCharge = "Charge";        // bool: walking towards the cave
    static constexpr const char* kAttack = "attack";
    static constexpr const char* kHit = "hit";
    static constexpr const char* kDieBack = "DieBack";
    static constexpr const char* kVictory = "Victory";
    static constexpr const char* kFlee = "flee";

    // The states a hit may interrupt.
    static constexpr const char* kChargeState = "Charge";
    static constexpr const char* kBattleState = "Battle";

    static constexpr const char* kAttackDamage = "AttackDamage";        // the blow lands
    static constexpr const char* kPlayAttackSound = "PlayAttackSound";  // the swing's sound
    static constexpr const char* kPaladinAttack = "PaladinAttack";      // the paladin's shock wave goes out
};

// The thrown earth of a paladin's blow.
struct ShockWaveRig {
    static constexpr const char* kRig = "shockwave";
};

}  // namespace kivalor
