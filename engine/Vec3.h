#pragma once
// A position in the scene: x and y on the battlefield plane, z for depth (smaller is nearer).
#include <cmath>
#include <string>

#include "engine/Vec2.h"

namespace engine {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float xIn, float yIn, float zIn = 0) : x(xIn), y(yIn), z(zIn) {}
    constexpr Vec3(Vec2 v, float zIn = 0) : x(v.x), y(v.y), z(zIn) {}  // NOLINT: implicit like a 2D point

    constexpr Vec2 XY() const { return {x, y}; }
    constexpr operator Vec2() const { return {x, y}; }  // NOLINT: the plane view of a position

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float k) { x *= k; y *= k; z *= k; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float len = Length();
        return len > 1e-5f ? Vec3{x / len, y / len, z / len} : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // Equal but for rounding noise (squared distance under 1e-10, as engines usually test it).
    static bool Approximately(Vec3 a, Vec3 b) {
        Vec3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
    }
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    // "(1.0, 2.0, -1.0)": one decimal per component, as debug text shows positions.
    std::string ToString() const;
};

constexpr Vec3 operator*(float k, Vec3 v) { return v * k; }

}  // namespace engine
