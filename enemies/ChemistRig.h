#pragma once
// The names the chemist's code uses in its rig, besides those every foot soldier's rig has
// (combat/FootSoldierRig.h). It winds up and throws with the archer's two triggers and event.
#include "enemies/ArcherRig.h"

namespace kivalor {

struct ChemistRig {
    static constexpr const char* kRig = "chemist";

    static constexpr const char* kBowCharge = ArcherRig::kBowCharge;    // trigger: the flask drawn back
    static constexpr const char* kBowRelease = ArcherRig::kBowRelease;  // trigger: the throw
    static constexpr const char* kShootArrow = ArcherRig::kShootArrow;  // event: the flask leaves the hand
    static constexpr const char* kAimState = "aim";                     // state: holding the flask back
};

}  // namespace kivalor
