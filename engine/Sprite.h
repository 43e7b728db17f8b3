#pragma once
// A picture the game draws: a rectangle of a texture (usually an atlas page), how many of its pixels
// make one world unit, the pivot it is placed and turned by, and the border a sliced sprite keeps
// at its pixel size when stretched (panels, the time bar).
#include <string>

#include "engine/DrawList.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

// Widths of the four edges of a sliced sprite, in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// The texture coordinates of a sprite's rectangle: (u0, v0) top-left to (u1, v1) bottom-right.
struct SpriteUv {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    std::string name;
    TextureId texture = 0;
    Rect pixelRect{0, 0, 1, 1};  // x, y of its top-left corner in the texture, width, height (pixels)
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    Vec2 pivot{0.5f, 0.5f};  // in 0..1 of the rectangle, from its lower-left corner
    SpriteBorder border;

    // A sprite of a whole texture, or of part of it.
    static Sprite FromTexture(TextureId texture, std::string name = {}, float pixelsPerUnit = kDefaultPixelsPerUnit);
    static Sprite Create(TextureId texture, Rect pixelRect, Vec2 pivot, float pixelsPerUnit, std::string name = {});

    // Size in world units (pixels / pixels per unit).
    Vec2 Size() const;
    SpriteUv Uv() const;
    // Border widths in world units.
    SpriteBorder BorderUnits() const;
};

}  // namespace engine
