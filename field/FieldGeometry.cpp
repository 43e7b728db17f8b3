/*
 * Rounds field positions to squares and lanes and derives drawing orders from them.
 */
#include "field/FieldGeometry.h"

#include "engine/Mathf.h"

namespace kivalor::FieldGeometry {

int Lane(float y) { return engine::Mathf::RoundToEvenInt(y); }

engine::Vec3 SquareAt(engine::Vec2 world) {
    return {engine::Mathf::RoundToEven(world.x), engine::Mathf::RoundToEven(world.y), kSquareZ};
}

bool IsLane(int lane) { return lane >= 1 && lane <= kRows; }

int DefenderOrder(float y) { return 60 - 10 * Lane(y); }

// Two above a dragon on the same row: 42 against 40 on lane 2.
int MeatDropOrder(float y) { return 62 - 10 * Lane(y); }

}  // namespace kivalor::FieldGeometry
