#pragma once
// What one frame draws, as the engine hands it to the renderer: textured triangles grouped in
// items that carry their sort keys and material settings. Sprites, text glyphs, particles, lines
// and widgets all become items; the renderer batches and rasterises them, nothing more.
//
// The render system (engine/RenderSystem.h) fills it in the Render phase: sprite, line, particle and
// light components, then every draw hook added with RenderSystem::AddDrawHook (interface widgets and
// text), then sorts it and hands it to the RenderBackend. Mirrored sprites (negative scale) come with
// their triangles wound the other way: the renderer must not cull back faces. Vertex colours and
// textures are straight (not premultiplied) alpha.
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

using TextureId = std::uint32_t;  // 0 is the built-in white texture

struct DrawVertex {
    float x = 0, y = 0;  // world units (world items) or screen pixels, origin lower-left (screen items)
    float u = 0, v = 0;  // texture coordinates, origin top-left of the texture
    std::uint32_t rgba = 0xFFFFFFFFu;  // tint, 8 bits per channel, red in the high byte
};

// The shader parameters a sprite's material can set ("_Hue", "_Glow", "_GlowColor", "_Frozen",
// "_ShineWithTime"). The default material leaves the sprite as it is.
struct MaterialParams {
    float hue = 0;            // hue rotation in degrees
    float glow = 0;           // 0 or 1: a coloured glow along the alpha edge
    Color glowColor = Color::Black();  // may exceed 1; the glow saturates
    float frozen = 0;         // 0..1 icy tint
    float shineWithTime = 0;  // 0 or 1: a bright band sweeping across
    bool additive = false;    // lights and glows add to what is below
    bool operator==(const MaterialParams&) const = default;
};

struct DrawItem {
    enum class Space : std::uint8_t { World, Screen };
    Space space = Space::World;
    // Sorting: space (world first), then layer, then order, then farther z first, then sequence.
    int layer = 0;
    int order = 0;
    float z = 0;
    std::uint32_t sequence = 0;  // the order items were added in: the last tie-break
    // Sorting groups (an enemy drawn from many parts sorts as one thing): the render system gives
    // every item of a group the group's layer, order and z, sets groupSequence to 1 + the sequence of
    // the group's first item, and ranks the items inside the group with groupRank. Items of one
    // group stay together; an item with groupSequence 0 belongs to no group.
    std::uint32_t groupSequence = 0;
    std::uint32_t groupRank = 0;
    TextureId texture = 0;
    MaterialParams material;
    bool clipped = false;
    Rect clip;  // screen pixels, origin lower-left; only when clipped
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  // a triangle list: a multiple of 3

    // The thing the item sorts as: itself, or its whole sorting group.
    std::uint32_t SortSequence() const { return groupSequence != 0 ? groupSequence - 1 : sequence; }
    // Whether the renderer may draw this item in the same call as the one before it: same space,
    // texture, material and clipping. The headless recorder counts batches by this same rule.
    bool BatchesWith(const DrawItem& other) const {
        return space == other.space && texture == other.texture && material == other.material &&
               clipped == other.clipped && (!clipped || clip == other.clip);
    }
};

class DrawList {
public:
    Color clearColor = Color::Black();
    // The camera: the world rectangle shown and the pixel rectangle of the window it fills.
    Rect worldView{-6, -3.375f, 12, 6.75f};
    Rect viewportPixels{0, 0, 1280, 720};
    int screenWidth = 1280;
    int screenHeight = 720;
    // The night look: every world item is multiplied by this tint (additive items are not).
    Color globalTint = Color::White();
    float timeSeconds = 0;  // drives "_ShineWithTime"

    std::vector<DrawVertex> vertices;
    std::vector<DrawItem> items;

    void Clear();
    // Adds an item with two triangles for a quad given by its four corners (lower-left,
    // lower-right, upper-right, upper-left) and texture rectangle (u0, v0 top-left to u1, v1).
    DrawItem& AddQuad(const DrawItem& keys, const Vec2 corners[4], float u0, float v0, float u1, float v1,
                      std::uint32_t rgba);
    // Adds an item from a ready triangle list.
    DrawItem& AddTriangles(const DrawItem& keys, const std::vector<DrawVertex>& triangles);
    // Sorts the items into drawing order (stable and deterministic).
    void Sort();
};

}  // namespace engine
