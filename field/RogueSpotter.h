#pragma once
// How the built-in player finds rogues at night: as a watchful person would, by the faint shimmer
// of a sneaking rogue once it has come close enough to catch the eye, and a tap on it with the
// pointer. It sees nothing the screen doesn't show.
#include "engine/Vec2.h"

namespace kivalor {

class RogueSpotter {
public:
    // A shimmer right of this is still too far off to be noticed among the night's lights.
    static constexpr float kSightX = 10.5f;

    // The point to tap: the shimmering rogue nearest the cave that is in sight, if any.
    static bool Choose(engine::Vec2& at);
    // Taps it through the field's player; false when there is none.
    static bool TapHidden();
};

}  // namespace kivalor
