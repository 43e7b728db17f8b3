#pragma once
// What the built-in player knows about wizards: a crystal a wizard left is tapped as soon as it has
// risen, as a player would; while a wizard is on the field, its dragons go where the fewest of their
// neighbours stand, so one fire or one spike catches few of them at once; no lane is left without a
// Ruby, since a wizard hit comes back on the emptiest lane with its shield whole; and a wizard seen
// without its bubble is worth the Emerald's flames, which its shield would have turned.
#include <functional>

#include "engine/Vec2.h"

namespace kivalor {

class Enemy;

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
    // A wizard is on the field, in sight or away on a teleport.
    static bool AnyAlive();
    // A wizard in sight whose shield has burst and who is not vanishing: where it walks.
    static bool Unshielded(engine::Vec2& out);
    // A shielded wizard: the Emerald's flames and the Tornado's wind pass it by.
    static bool Shielded(const Enemy& e);
    // Every dragon of the lane stands frozen (a blue wizard's spike): the lane has no defence.
    static bool LaneFrozen(int lane);
    // Rubies that are not frozen, left of a shielded blue wizard on its lane, enough to burst the
    // shield between two spikes.
    static constexpr int kRubiesBehindTheSpike = 2;
    static constexpr int kFirstSpikeColumn = 2;  // the back column is the plants'
    static constexpr int kLastSpikeColumn = 8;
    // A blue wizard in sight keeps its lane frozen: a fresh Ruby just left of it shoots until the next
    // spike comes. The free square nearest the wizard on its left, when fewer than
    // kRubiesBehindTheSpike Rubies shoot at it there.
    static bool BehindTheSpike(const std::function<bool(engine::Vec2)>& squareFree, engine::Vec2& out);
};

}  // namespace kivalor
