#pragma once
// The small numeric rules the game leans on: rounding to even, clamped blends, curves.
#include "engine/Color.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine::Mathf {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -0.5 -> 0.
float RoundToEven(float v);
int RoundToEvenInt(float v);
float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
// Blends clamp t to 0..1, so a curve fed t > 1 still ends at b.
float Lerp(float a, float b, float t);
Vec2 Lerp(Vec2 a, Vec2 b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
Color Lerp(Color a, Color b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
// Goes 0 -> length -> 0 as t grows.
float PingPong(float t, float length);
float Repeat(float t, float length);
// s(t) = t^3 (t (6t - 15) + 10), the smoothing curve of most scripted motions.
float SmootherStep(float t);
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
bool Approximately(float a, float b);
float Sign(float v);

}  // namespace engine::Mathf
