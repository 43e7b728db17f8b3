#pragma once
// What the built-in player knows about the steam machine: alone on the field it only shoots, so
// the meat plants come first; a lane of three dragons draws its plasma ball, so on its day no lane
// it can take (1 to 4) gets a third dragon; a dragon whose square shows
// the machine's target mark, or stands in the burning floor, is dragged out of the way like one in
// a chemist's fire; and the Emerald goes at the machine whenever it stands on the field.
#include "engine/Vec2.h"

namespace kivalor {

class BossAutoplay {
public:
    // Dragons a lane of the machine's may hold: one more and it fires a plasma ball down it.
    static constexpr int kMostOnLane = 2;
    // The machine is in sight once its front is inside the field.
    static constexpr float kSightX = 12.5f;

    // A dragon placed on the square would crowd the lane: the machine is on the field today, the
    // lane is one it takes and it holds its most already (eggs on their way counted).
    static bool Crowds(engine::Vec2 square);
    // The machine's mark shows on the square, or the floor it set on fire burns there.
    static bool Dangerous(engine::Vec2 square);
    // Meat plants it lays before any Ruby while the machine is alone on the field (rolling in, or
    // gone with no soldier left): it only shoots, so the meat to come matters more than Rubies then.
    static constexpr int kPlantsFirst = 5;
    static bool PlantsFirst(int plants);
    // The machine fights today and is not beaten yet (on the field or away between its visits).
    static bool Today();
    // Where the Emerald's sweep hits the machine: its lane, while it stands in sight.
    static bool EmeraldTarget(engine::Vec2& out);
};

}  // namespace kivalor
