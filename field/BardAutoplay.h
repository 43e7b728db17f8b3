#pragma once
// How the built-in player answers a bard: as a person who sees it strumming at the field's edge,
// with every soldier glowing, and puts a Ruby on its lane when none stands there, so the next
// fireball breaks off the song (or, with the lane guarded, sends the bard away). A Topaz's bolt
// strikes everyone ahead in its lane, the bard behind its file too: a singing bard's lane gets one.
#include <functional>

#include "engine/Vec2.h"

namespace kivalor {

class BardAutoplay {
public:
    static constexpr int kFirstColumn = 2;
    static constexpr int kLastColumn = 6;

    // The square for a Ruby now: on the lane of a singing bard that no Ruby guards, if it has a free square.
    static bool Where(const std::function<bool(engine::Vec2)>& squareFree, engine::Vec2& out);
    // The square for a Topaz now: on the lane of a singing bard that has none.
    static bool TopazWhere(const std::function<bool(engine::Vec2)>& squareFree, engine::Vec2& out);
};

}  // namespace kivalor
