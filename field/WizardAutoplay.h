#pragma once
// What the built-in player knows about wizards: a crystal a wizard left is tapped as soon as it has
// risen, as a player would; and while a wizard is on the field, its dragons go where the fewest of
// their neighbours stand, so one fire or one spike catches few of them at once.
#include <functional>

#include "engine/Vec2.h"

namespace kivalor {

class WizardAutoplay {
public:
    // A wizard past this x is not in sight yet.
    static constexpr float kSightX = 10.5f;

    // Taps a dropped crystal that waits to be picked up; true when it did.
    static bool PickUpCrystal();
    // While a wizard is in sight: the free square of the lane, between the columns, with the fewest
    // dragons round it (the nearest the cave on a tie). False when no wizard is there or no square
    // is free, so the usual choice stands.
    static bool Spread(int lane, int firstColumn, int lastColumn, const std::function<bool(engine::Vec2)>& squareFree,
                       engine::Vec2& out);
    // How many dragons stand on the eight squares round a square and on their lane.
    static int Crowd(engine::Vec2 square);
};

}  // namespace kivalor
