/*
 * Small stateless number helpers for blending, wrapping and stepping towards a target. The blends
 * clamp their fraction through Clamp01, except LerpUnclamped, and PingPong is built on Repeat.
 */
#include "engine/Mathf.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace engine::Mathf {

float RoundToEven(float v) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even unless changed.
    return std::nearbyint(v);
}

int RoundToEvenInt(float v) { return static_cast<int>(std::nearbyint(v)); }

// NaN fails both comparisons and comes out unchanged.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

float Repeat(float t, float length) {
    if (length <= 0) return 0;
    // floor rounds down, so negative times wrap forward: Repeat(-0.5, 2) is -0.5 + 2 = 1.5. The
    // clamp catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    if (length <= 0) return 0;
    t = Repeat(t, length * 2);
    // The doubled period is folded at its middle: with length 2, t = 5 wraps to 1 and gives 1, and
    // t = 3 gives 2 - 1 = 1 on the way back.
    return length - std::fabs(t - length);
}

float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

float MoveTowards(float current, float target, float maxDelta) {
    // The last step lands exactly on the target instead of passing it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    Vec2 d = target - current;
    float dist = d.Length();
    // The zero test matters when maxDelta is negative: the division below would otherwise be by 0.
    if (dist <= maxDelta || dist == 0) return target;
    return current + d / dist * maxDelta;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float dist = d.Length();
    if (dist <= maxDelta || dist == 0) return target;
    return current + d / dist * maxDelta;
}

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, but at least about 9.5e-7, so that numbers
    // near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace engine::Mathf
