#pragma once
// What stands on the field, as the built-in player sees it: which lanes hold a dragon of a kind
// (hatched, or still an egg on its square), how far forward a lane's dragons stand, and which lane
// the army crowds.
#include <array>

#include "field/FieldGeometry.h"

namespace kivalor {

class FieldCensus {
public:
    using Lanes = std::array<bool, FieldGeometry::kLaneListCount>;
    // The lanes with a dragon of this kind, hatched or on its way in its egg.
    static Lanes LanesWithKind(int kind);
    // The x of the lane's nearest living enemy (a large number when none).
    static float NearestEnemy(int lane);
    // The x of the lane's front dragon or plant (0 when none stands there).
    static float FrontDefender(int lane);
    // Of the lanes holding no dragon of this kind, the one with the most living enemies in sight (x at
    // most sightX), at least `fewest` of them, the lower lane on a tie; 0 when no lane has so many.
    // `nearest` gets the x of that lane's nearest enemy.
    static int BusiestLaneWithout(int kind, int fewest, float sightX, float& nearest);
};

}  // namespace kivalor
