#pragma once
// The colour a dragon kind's crystal has today, as its dragons read it when they start: the older
// name of CrystalManager::ColourOf, kept for the kinds that call it this way (the day is not needed:
// the crystals are those of the day the crystal screen loaded).
#include "progression/CrystalManager.h"

namespace kivalor {

class CrystalPairing {
public:
    static constexpr int kNone = CrystalManager::kNone;
    static int ColourOf(int kind, int /*day*/) { return CrystalManager::ColourOf(kind); }
};

}  // namespace kivalor
