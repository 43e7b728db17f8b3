#pragma once
// An axis-aligned rectangle: x, y of its lower-left (or top-left in pixel space) corner and its size.
#include "engine/Vec2.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float xIn, float yIn, float w, float h) : x(xIn), y(yIn), width(w), height(h) {}
    static constexpr Rect FromCenter(Vec2 c, Vec2 size) {
        return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
