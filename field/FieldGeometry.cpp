/*
 * Turns world points into squares, lanes and drawing orders, all through the same half-to-even
 * rounding.
 */
#include "field/FieldGeometry.h"

#include <algorithm>

#include "engine/Mathf.h"

namespace kivalor::FieldGeometry {

int Lane(float y) { return engine::Mathf::RoundToEvenInt(y); }

engine::Vec3 SquareAt(engine::Vec2 world) {
    const float x = std::clamp(engine::Mathf::RoundToEven(world.x), 1.0f, static_cast<float>(kColumns));
    const float y = std::clamp(engine::Mathf::RoundToEven(world.y), 1.0f, static_cast<float>(kRows));
    return {x, y, kSquareZ};
}

bool IsLane(int lane) { return lane >= 1 && lane <= kRows; }

// Row 3 gives 30, its meat drops 32 and row 2's dragons 40, so drops stay behind the row below.
int DefenderOrder(float y) { return 60 - 10 * Lane(y); }

int MeatDropOrder(float y) { return 62 - 10 * Lane(y); }

}  // namespace kivalor::FieldGeometry
