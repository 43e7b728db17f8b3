/*
 * Picks a lane through FieldCensus, then searches it from the left for two adjoining free squares.
 * Choose supplies the lane and its nearest enemy, and OnLane turns them into a square.
 */
#include "field/TopazAutoplay.h"

#include <algorithm>
#include <cmath>

#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "field/FieldCensus.h"
#include "field/FieldGeometry.h"
#include "field/UIManager.h"

namespace kivalor {

bool TopazAutoplay::Choose(engine::Vec2& square, const std::function<bool(engine::Vec2)>& squareFree) {
    float bestNearest = 0;
    const int bestLane = FieldCensus::BusiestLaneWithout(Egg::Topaz, kLongLine, kSightX, bestNearest);
    // Lane 0 means no lane qualified, and square is then left as it was.
    return bestLane != 0 && OnLane(bestLane, bestNearest, squareFree, square);
}

bool TopazAutoplay::OnLane(int lane, float nearest, const std::function<bool(engine::Vec2)>& squareFree,
                           engine::Vec2& square) {
    // As far back as two free squares allow, and a clear square short of the enemies.
    const int shortOfThem = std::min(kLastColumn, static_cast<int>(std::floor(nearest)) - 1);
    const float y = static_cast<float>(lane);
    // With the nearest enemy at 5.7 the limit is 4, so columns 3 and 4 are tried; at 3.9 it is 2
    // and the loop never runs.
    for (int x = kFirstColumn; x <= shortOfThem; ++x) {
        const engine::Vec2 at{static_cast<float>(x), y};
        if (squareFree(at) && squareFree({at.x - 1, y})) {
            square = at;
            return true;
        }
    }
    return false;
}

bool TopazAutoplay::WorthWaitingFor() {
    const DefenderButton* button = UIManager::ButtonOfKind(Egg::Topaz);
    return button != nullptr && button->IsShown() && !button->isOnCoolDown;
}

}  // namespace kivalor
