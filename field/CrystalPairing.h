#pragma once
// Which crystal colour the player paired with a defender kind for a day, read from the stored crystal
// configuration: one crystal from day 19, two from day 23, three from day 27, each a pair of digits
// (kind, colour) from the left of the six-digit number. The defenders read it when they start.
namespace kivalor {

class CrystalPairing {
public:
    static constexpr int kDefaultConfig = 102030;  // Ruby, Emerald and Crystal, all red
    static constexpr int kNone = -1;

    // How many crystals the player owns on a day.
    static int CrystalCount(int day);
    // The colour index (0 red, 1 blue, 2 green) paired with the kind on that day, or -1.
    static int ColourOf(int kind, int day, int storedConfig);
    // The same with the configuration in the settings store.
    static int ColourOf(int kind, int day);
};

}  // namespace kivalor
