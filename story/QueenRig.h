#pragma once
// The names the ending's code uses in the dragon queen's rig.
namespace kivalor {

struct QueenRig {
    static constexpr const char* kRig = "queen";

    static constexpr const char* kFlyingState = "Flying Emerald";  // state: her flight

    static constexpr const char* kEnding = "ending";  // bools: she celebrates; she looks at the player
    static constexpr const char* kLookPlayer = "lookPlayer";
};

}  // namespace kivalor
