#pragma once
// The names the crystal screen's code uses in its rigs.
namespace kivalor {

// A big crystal of the screen: it floats while idle and pops with a flash when its colour changes.
struct BigCrystalRig {
    static constexpr const char* kRig = "big_crystal";
    static constexpr const char* kIdleState = "idle";
    static constexpr const char* kColorChangeState = "ColorChange";
    // As the screen opens, the crystals start their colour change this far through it, each the
    // step less than the one before.
    static constexpr float kFirstStart = 1;
    static constexpr float kStartStep = 0.08f;
};

}  // namespace kivalor
