#pragma once
// The player's magic crystals: from day 19 each crystal is given to one dragon kind in one of three
// colours, and the pairing changes what that kind can do. This is the model of that configuration,
// for the whole process: the three colours, the crystals owned on the current day (one from day 19,
// two from day 23, three from day 27), and the map from kind to colour index. It packs into one
// six-digit number in the settings store, a pair of digits (kind, colour) per crystal from the left:
// 114200 is Ruby blue, Tornado green, Plant red. The crystal screen edits and saves it; each dragon
// kind reads its own colour with ColourOf when one of its dragons starts.
#include <utility>
#include <vector>

#include "engine/Color.h"

namespace kivalor {

class CrystalManager {
public:
    static constexpr int kDefaultConfig = 102030;  // Ruby, Emerald and Crystal, all red
    static constexpr int kNone = -1;               // no crystal (a kind's crystalUpgd then)
    static constexpr int kRed = 0;
    static constexpr int kBlue = 1;
    static constexpr int kGreen = 2;
    static constexpr int kColourCount = 3;
    static constexpr int kMaxCrystals = 3;

    static constexpr engine::Color colorRed{1, 0.12f, 0.12f, 1};
    static constexpr engine::Color colorBlue{0, 0.5f, 1, 1};
    static constexpr engine::Color colorGreen{0, 1, 0.2f, 1};
    static const std::vector<engine::Color> colors;
    // Each colour's mark, drawn on every crystal of that colour so it reads by its shape as well:
    // a flame, a snowflake and a bolt, as the wizards who leave them. Colour index -> sprite name.
    static constexpr const char* kMarkSprites[kColourCount] = {"crystals/mark_red", "crystals/mark_blue",
                                                               "crystals/mark_green"};

    struct Crystal {
        int assignedDefender = 0;         // a kind, numbered like the eggs (Plant 0 ... Topaz 5)
        engine::Color color{0, 0, 0, 0};  // one of colors once loaded
    };

    // The crystals owned on the current day, in crystal order.
    static inline std::vector<Crystal> crystals;
    // Kind -> colour index, one entry per crystal, in the order the entries were added.
    static inline std::vector<std::pair<int, int>> defenderCrystalPair;

    // How many crystals the player owns on a day.
    static int CrystalCount(int day);

    // Rebuilds the crystals for a day (the level status's day when none is given). A stored value
    // never set becomes the default and is stored; the map is kept when it already has one entry per
    // crystal, otherwise the stored value is decoded again. Two crystals never share a kind: a repeat
    // moves to the lowest kind still free.
    static void LoadCrystalConfig();
    static void LoadCrystalConfig(int day);
    // Rebuilds the map from the crystals and stores the packed value (written, not flushed).
    static void SaveCrystalConfig();

    // The packed value of a list of (kind, colour index) pairs.
    static int Encode(const std::vector<std::pair<int, int>>& pairs);
    // The index of a colour in colors (exact match), or -1.
    static int ColourIndex(engine::Color color);
    // The colour index of the crystal given to a kind, or -1 when no crystal is.
    static int ColourOf(int kind);
    // Whether a crystal other than the one at index `except` holds the kind.
    static bool HeldByOther(int kind, int except);

    // Empties the crystals and the map (a new run, and tests).
    static void Reset();
};

}  // namespace kivalor
