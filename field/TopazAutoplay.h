#pragma once
// Where the built-in player lays a Topaz: on the lane where the longest line of enemies comes, as a
// person would. Its bolt strikes everything ahead of it, so it goes well back (the further back, the
// more of the lane it sweeps), on two free squares short of the nearest enemy.
#include <functional>

#include "engine/Vec2.h"

namespace kivalor {

class TopazAutoplay {
public:
    // Enemies in sight on one lane that make a line worth a Topaz.
    static constexpr int kLongLine = 2;
    static constexpr float kSightX = 11.5f;
    // The square it stands on (it covers the one to its left too).
    static constexpr int kFirstColumn = 3;
    static constexpr int kLastColumn = 6;

    // The square for a Topaz now, if a lane calls for one; squareFree tells a square the pointer can
    // lay an egg on.
    static bool Choose(engine::Vec2& square, const std::function<bool(engine::Vec2)>& squareFree);
    // The square for a Topaz on this lane, as far back as two free squares allow and short of the
    // enemy nearest at x `nearest`.
    static bool OnLane(int lane, float nearest, const std::function<bool(engine::Vec2)>& squareFree,
                       engine::Vec2& square);
    // Its button is on the bar and charged, only short of meat: worth saving for.
    static bool WorthWaitingFor();
};

}  // namespace kivalor
