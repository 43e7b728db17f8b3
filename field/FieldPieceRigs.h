#pragma once
// The names the meat plant's, the meat drop's and the stone egg's code uses in their rigs.
namespace kivalor {

// The meat plant, which grows meat to pick.
struct MeatPlantRig {
    static constexpr const char* kRig = "meat_plant";
    static constexpr const char* kHasMeat = "hasMeat";  // bool
    static constexpr const char* kGrow = "Grow";
    static constexpr const char* kCollect = "Collect";
    static constexpr const char* kHit = "hit";
    static constexpr const char* kDeath = "Death";
    static constexpr const char* kPlayPop = "PlayPop";
    static constexpr const char* kPlayPluck = "PlayPluck";
};

// The glow of a meat drop waiting to be picked.
struct MeatDropRig {
    static constexpr const char* kRig = "meat_drop";
};

// The stone egg that blocks a lane until it breaks.
struct StoneEggRig {
    static constexpr const char* kRig = "stone_egg";
    static constexpr const char* kHit = "hit";
    static constexpr const char* kCrackedHit = "crackedhit";
    static constexpr const char* kBreak = "break";
};

}  // namespace kivalor
