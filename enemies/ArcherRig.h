#pragma once
// The names the archer's code uses in its rig, besides those every foot soldier's rig has
// (combat/FootSoldierRig.h: walking, the fight, the hit, the fall, the cheer, the fright).
namespace kivalor {

struct ArcherRig {
    static constexpr const char* kRig = "archer";

    static constexpr const char* kBowCharge = "BowCharge";    // trigger: nock an arrow and draw
    static constexpr const char* kBowRelease = "BowRelease";  // trigger: let go
    static constexpr const char* kShootArrow = "ShootArrow";  // event: the string snaps, the arrow flies
    static constexpr const char* kAimState = "aim";           // state: holding the bow drawn
};

}  // namespace kivalor
