#pragma once
// The battlefield's squares and rows: which square a point is on, which lane a height belongs to,
// and the drawing order of what stands on a row (lower rows are drawn in front of higher ones).
// Every rounding on the field sends halves to the even neighbour: y = 2.5 is row 2.
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace kivalor::FieldGeometry {

constexpr int kColumns = 9;
constexpr int kRows = 5;
// Lane lists are indexed by lane; index 0 exists and stays empty.
constexpr int kLaneListCount = 6;
// Dragons, eggs and square markers stand in front of the grid's own collider (z 0).
constexpr float kSquareZ = -1.0f;
// A Topaz's reservation is stored with this z, so it is told apart from a one-square one.
constexpr float kLargeReservationZ = -5.0f;

// The lane (row) of a height: round(y), halves to even.
int Lane(float y);
// The square under a world point: (round(x), round(y), -1), kept on the field. The grid's collider
// reaches to the outer edges of the outer squares, where rounding would give column 0 or 10 or row
// 0 or 6: the square there is the field's nearest.
engine::Vec3 SquareAt(engine::Vec2 world);
// Whether a lane number names one of the five rows.
bool IsLane(int lane);
// Drawing orders by row: a dragon or plant, an enemy, a meat drop.
int DefenderOrder(float y);
int MeatDropOrder(float y);

}  // namespace kivalor::FieldGeometry
