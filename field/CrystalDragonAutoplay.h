#pragma once
// Where the built-in player lays a Crystal dragon: in front of a crowd, as a person would. When a
// lane has several soldiers on the field and no Crystal dragon yet, it goes one square ahead of that
// lane's front dragon (short of the nearest soldier), so the crowd meets its headbutts first and the
// Rubies behind it keep shooting.
#include <functional>

#include "engine/Vec2.h"

namespace kivalor {

class CrystalDragonAutoplay {
public:
    // Soldiers on one lane's field (in sight) that make a crowd worth a Crystal dragon.
    static constexpr int kCrowd = 2;
    static constexpr float kSightX = 10.5f;
    static constexpr int kFirstColumn = 3;
    static constexpr int kLastColumn = 7;

    // The square for a Crystal dragon now, if a lane calls for one; squareFree tells a square the
    // pointer can lay an egg on.
    static bool Choose(engine::Vec2& square, const std::function<bool(engine::Vec2)>& squareFree);
};

}  // namespace kivalor
