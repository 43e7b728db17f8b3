#pragma once
// What the built-in player knows about chemists: a dragon standing where a chemist's mark shows, or
// in the fire her bomb left, is dragged to a free square of its lane that is neither, as a player
// would get it out of the way.
#include <functional>

#include "engine/Vec2.h"

namespace kivalor {

class ChemistAutoplay {
public:
    static constexpr int kDragFrames = 12;

    // Drags one dragon out of a marked or burning square; true when it did.
    static bool Dodge(const std::function<bool(engine::Vec2)>& squareFree);
    // Whether a chemist's mark shows on the square or a fire burns there (the steam machine's mark
    // and burning floor count the same).
    static bool Dangerous(engine::Vec2 square);
};

}  // namespace kivalor
