#pragma once
// The names the rogue's code uses in its rig, besides those every foot soldier's rig has
// (combat/FootSoldierRig.h: walking, the fight, the hit, the fall, the cheer, the fright).
namespace kivalor {

struct RogueRig {
    static constexpr const char* kRig = "rogue";

    static constexpr const char* kWalk = "Walk";              // bool: the crouched sneak while hidden
    static constexpr const char* kFound = "found";            // bool: caught out, the jump of the reveal
    static constexpr const char* kStealthState = "Stealth";   // state: sneaking, nearly invisible
    static constexpr const char* kEndStealth = "EndStealth";  // event: the reveal's end, it runs for it
};

}  // namespace kivalor
