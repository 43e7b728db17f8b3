#pragma once
// Where the built-in player puts a Tornado: on a lane where an archer or a strong walker (a knight,
// a paladin) has come into sight and no Tornado stands yet, in front of the Rubies, so its wind
// spoils the archer's aim and holds the strong ones under the fireballs longer.
#include <functional>

#include "engine/Vec2.h"

namespace kivalor {

class TornadoAutoplay {
public:
    // Health from which a walker is worth a Tornado's wind.
    static constexpr float kStrongHealth = 300;
    // An enemy past this x is not in sight yet.
    static constexpr float kSightX = 10.5f;
    static constexpr int kFirstColumn = 3;
    static constexpr int kLastColumn = 6;

    // The square for a Tornado now, if a lane calls for one and has a free square.
    static bool Where(const std::function<bool(engine::Vec2)>& squareFree, engine::Vec2& out);
};

}  // namespace kivalor
