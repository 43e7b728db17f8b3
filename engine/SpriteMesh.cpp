/*
 * Turns a sprite, a size and a world matrix into textured quads in a draw list. Both append paths
 * start from a local rectangle placed around the pivot, may reject it against a cull rectangle,
 * and send corners through one helper that flips before it transforms. The simple path hands over
 * a single quad, while the sliced path gathers its cells as triangles in a per-thread buffer and
 * adds them in one call. The caller's draw keys are copied, and only the texture is replaced.
 */
#include "engine/SpriteMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/TextureRegistry.h"

namespace engine {

namespace {

// The flip comes before the matrix, while the pivot is still the origin, so the mirror axis turns
// with the object.
Vec2 Apply(const Affine2D& m, float x, float y, bool flipX, bool flipY) {
    Vec3 p = m.Apply({flipX ? -x : x, flipY ? -y : y, 0});
    return {p.x, p.y};
}

// Corners run lower left, lower right, upper right, upper left; the bottom pair takes v1. Both
// triangles share the diagonal from ll to ur.
void PushQuad(std::vector<DrawVertex>& out, const Vec2 c[4], float u0, float v0, float u1, float v1,
              std::uint32_t rgba) {
    DrawVertex ll{c[0].x, c[0].y, u0, v1, rgba};
    DrawVertex lr{c[1].x, c[1].y, u1, v1, rgba};
    DrawVertex ur{c[2].x, c[2].y, u1, v0, rgba};
    DrawVertex ul{c[3].x, c[3].y, u0, v0, rgba};
    out.insert(out.end(), {ll, lr, ur, ll, ur, ul});
}

}  // namespace

Rect SpriteMesh::LocalRect(const Sprite& sprite) { return LocalRect(sprite, sprite.Size()); }

Rect SpriteMesh::LocalRect(const Sprite& sprite, Vec2 size) {
    // A 2 × 1 sprite with pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    return {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
}

Rect SpriteMesh::WorldBounds(const Rect& r, const Affine2D& m) {
    // Under rotation any corner can be the extreme one: a unit square turned by 45 degrees needs a
    // box about 1.41 wide.
    Vec3 c[4] = {m.Apply({r.x, r.y, 0}), m.Apply({r.XMax(), r.y, 0}), m.Apply({r.XMax(), r.YMax(), 0}),
                 m.Apply({r.x, r.YMax(), 0})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec3& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool SpriteMesh::AppendSimple(DrawList& list, const DrawItem& keys, const Sprite& sprite, const Affine2D& world,
                              bool flipX, bool flipY, std::uint32_t rgba, const Rect* cull) {
    Rect r = LocalRect(sprite);
    Vec2 c[4] = {Apply(world, r.x, r.y, flipX, flipY), Apply(world, r.XMax(), r.y, flipX, flipY),
                 Apply(world, r.XMax(), r.YMax(), flipX, flipY), Apply(world, r.x, r.YMax(), flipX, flipY)};
    if (cull != nullptr) {
        float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
        float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
        float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        // The comparisons are strict, so a quad that just touches the cull edge is still drawn.
        if (maxX < cull->x || minX > cull->XMax() || maxY < cull->y || minY > cull->YMax()) return false;
    }
    DrawItem k = keys;
    k.texture = sprite.texture;
    SpriteUv uv = sprite.Uv();
    list.AddQuad(k, c, uv.u0, uv.v0, uv.u1, uv.v1, rgba);
    return true;
}

bool SpriteMesh::AppendSliced(DrawList& list, const DrawItem& keys, const Sprite& sprite, Vec2 size,
                              const Affine2D& world, bool flipX, bool flipY, std::uint32_t rgba, const Rect* cull) {
    // Dropping the sign keeps the cuts below in rising order, which the empty-cell tests rely on.
    float w = std::abs(size.x);
    float h = std::abs(size.y);
    Rect r = LocalRect(sprite, {w, h});
    if (cull != nullptr && !WorldBounds(r, world).Overlaps(*cull)) return false;
    SpriteBorder b = sprite.BorderUnits();
    // Borders wider than the size share it in proportion.
    float sx = b.left + b.right > w && b.left + b.right > 0 ? w / (b.left + b.right) : 1.0f;
    // Bottom 1 and top 3 at height 2 give 0.5, so they take 0.5 and 1.5 and leave the middle row
    // nothing.
    float sy = b.bottom + b.top > h && b.bottom + b.top > 0 ? h / (b.bottom + b.top) : 1.0f;
    float xs[4] = {r.x, r.x + b.left * sx, r.XMax() - b.right * sx, r.XMax()};
    float ys[4] = {r.y, r.y + b.bottom * sy, r.YMax() - b.top * sy, r.YMax()};

    SpriteUv uv = sprite.Uv();
    const Texture* tex = TextureRegistry::Get(sprite.texture);
    float tw = tex != nullptr && tex->Width() > 0 ? static_cast<float>(tex->Width()) : 1.0f;
    float th = tex != nullptr && tex->Height() > 0 ? static_cast<float>(tex->Height()) : 1.0f;
    // The texture cuts use the full border even when sx shrinks it on screen, so the border
    // picture is squeezed, not cropped. A left border of 8 on a texture 256 wide cuts at u0 +
    // 0.03125.
    float us[4] = {uv.u0, uv.u0 + sprite.border.left / tw, uv.u1 - sprite.border.right / tw, uv.u1};
    // Rows go up from the bottom; texture rows go down from the top.
    float vs[4] = {uv.v1, uv.v1 - sprite.border.bottom / th, uv.v0 + sprite.border.top / th, uv.v0};

    static thread_local std::vector<DrawVertex> tris;
    // The buffer outlives the call to keep its capacity, so the last sprite's vertices must go
    // first.
    tris.clear();
    for (int row = 0; row < 3; ++row) {
        // Without borders only the middle row and column have any extent, which leaves one cell.
        if (ys[row + 1] <= ys[row]) continue;
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col]) continue;
            Vec2 c[4] = {Apply(world, xs[col], ys[row], flipX, flipY), Apply(world, xs[col + 1], ys[row], flipX, flipY),
                         Apply(world, xs[col + 1], ys[row + 1], flipX, flipY),
                         Apply(world, xs[col], ys[row + 1], flipX, flipY)};
            // The quad's top edge takes the row's upper v (smaller, texture rows run downwards).
            PushQuad(tris, c, us[col], vs[row + 1], us[col + 1], vs[row], rgba);
        }
    }
    if (tris.empty()) return false;
    DrawItem k = keys;
    k.texture = sprite.texture;
    list.AddTriangles(k, tris);
    return true;
}

}  // namespace engine
