#include "field/CrystalDragonAutoplay.h"

#include <algorithm>
#include <cmath>

#include "field/Egg.h"
#include "field/FieldCensus.h"
#include "field/FieldGeometry.h"

namespace kivalor {

bool CrystalDragonAutoplay::Choose(engine::Vec2& square, const std::function<bool(engine::Vec2)>& squareFree) {
    float bestNearest = 0;
    const int bestLane = FieldCensus::BusiestLaneWithout(Egg::Crystal, kCrowd, kSightX, bestNearest);
    if (bestLane == 0) return false;
    // One square ahead of the front dragon, and at least one clear square short of the soldiers.
    const int ahead = static_cast<int>(std::lround(FieldCensus::FrontDefender(bestLane))) + 1;
    const int shortOfThem = static_cast<int>(std::floor(bestNearest)) - 1;
    for (int x = std::min({std::max(ahead, kFirstColumn), shortOfThem, kLastColumn}); x >= kFirstColumn - 1; --x) {
        const engine::Vec2 at{static_cast<float>(x), static_cast<float>(bestLane)};
        if (squareFree(at)) {
            square = at;
            return true;
        }
    }
    return false;
}

}  // namespace kivalor
