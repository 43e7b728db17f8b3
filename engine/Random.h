#pragma once
// The game's one source of chance, seedable so a run replays from its seed.
#include <cstdint>

#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine::Random {

void Seed(std::uint64_t seed);
std::uint64_t CurrentSeed();
// Whole numbers from min up to but not including max (Range(1, 6) gives 1..5); min when max <= min.
int Range(int min, int max);
// Any value from min to max, both ends included.
float Range(float min, float max);
// 0..1 inclusive.
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

}  // namespace engine::Random
