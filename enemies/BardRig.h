#pragma once
// The names the bard's code uses in its rig, besides those every foot soldier's rig has
// (combat/FootSoldierRig.h: walking, the hit, the fall, the cheer, the fright).
namespace kivalor {

struct BardRig {
    static constexpr const char* kRig = "bard";

    static constexpr const char* kSing = "Sing";          // bool: lute up, singing
    static constexpr const char* kDieFront = "DieFront";  // bool: struck down while running off, it falls forward
    static constexpr const char* kSingState = "Sing";     // state: the song
};

}  // namespace kivalor
