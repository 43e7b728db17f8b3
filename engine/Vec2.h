/*
 * Plain value arithmetic on two floats: the operators return a new vector or change the left side
 * in place, and Length, Normalized and Distance build on them.
 */
#pragma once
// A point or direction on the battlefield plane, in world units.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float k) { x *= k; y *= k; return *this; }
    // Exact equality: the game compares squares and positions that are whole numbers.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root, so a range check can compare it with the squared radius: (3, 4) gives
    // 25.
    constexpr float SqrLength() const { return x * x + y * y; }
    // A length of 1e-5 or less gives the zero vector rather than a division by almost nothing, so
    // callers must expect length 0 too.
    Vec2 Normalized() const {
        float len = Length();
        return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }

}  // namespace engine
