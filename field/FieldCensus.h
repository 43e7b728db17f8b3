#pragma once
// What stands on the field, as the built-in player sees it: which lanes hold a dragon of a kind
// (hatched, or still an egg on its square), and how far forward a lane's dragons stand.
#include <array>

#include "field/FieldGeometry.h"

namespace kivalor {

class FieldCensus {
public:
    using Lanes = std::array<bool, FieldGeometry::kLaneListCount>;
    // The lanes with a dragon of this kind, hatched or on its way in its egg.
    static Lanes LanesWithKind(int kind);
    // The x of the lane's front dragon or plant (0 when none stands there).
    static float FrontDefender(int lane);
};

}  // namespace kivalor
