#pragma once
// The Emerald, the dragon the mascot carries into battle: it is never placed on a square; the
// mascot flies its attack. For now it holds the crystal pairing the grid and the mascot read; the
// dragon itself comes with its own kind.
namespace kivalor {

class Defender_Emerald {
public:
    // Colour paired with the Emerald: -1 none, 0 red (a lava ball on an area), 1 blue, 2 green.
    static inline int crystalUpgd = -1;
};

}  // namespace kivalor
