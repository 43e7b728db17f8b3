#pragma once
// The quads of a sprite on screen: a plain sprite as one quad around its pivot, or a sliced sprite
// as up to nine, its borders kept at their pixel size while the middle stretches. Shared by sprite
// renderers, lights and particles.
#include <cstdint>

#include "engine/DrawList.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"

namespace engine {

class SpriteMesh {
public:
    // The sprite's rectangle in its object's space: pivot at the origin, size in world units.
    static Rect LocalRect(const Sprite& sprite);
    static Rect LocalRect(const Sprite& sprite, Vec2 size);
    // The world-space bounding box of a local rectangle under a matrix.
    static Rect WorldBounds(const Rect& local, const Affine2D& world);

    // One quad. Flips mirror the picture about the pivot. Returns false (adds nothing) when cull is
    // given and the quad lies wholly outside it.
    static bool AppendSimple(DrawList& list, const DrawItem& keys, const Sprite& sprite, const Affine2D& world,
                             bool flipX, bool flipY, std::uint32_t rgba, const Rect* cull);
    // Nine quads, rows from the bottom, columns from the left; empty cells are left out. A size
    // smaller than the two borders shrinks the borders in proportion.
    static bool AppendSliced(DrawList& list, const DrawItem& keys, const Sprite& sprite, Vec2 size,
                             const Affine2D& world, bool flipX, bool flipY, std::uint32_t rgba, const Rect* cull);
};

}  // namespace engine
