#pragma once
// The names the wizards' code uses in their rig (one rig for the three colours), besides those every
// foot soldier's rig has (combat/FootSoldierRig.h: walking, the hit, the fall, the cheer).
namespace kivalor {

struct WizardRig {
    static constexpr const char* kRig = "wizard";

    static constexpr const char* kCastSpell = "CastSpell";  // event: the staff comes down, the spell goes
    static constexpr const char* kCastState = "cast";       // state: the casting, staff raised
};

}  // namespace kivalor
