/*
 * Turns the component's settings into one SpriteMesh call: colour times material gives the tint,
 * the object's world matrix places the sprite, and the draw mode picks the path. A missing sprite
 * or a tint without alpha adds nothing.
 */
#include "engine/SpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/SpriteMesh.h"
#include "engine/Sprites.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view name) { sprite = &Sprites::Get(name); }

Vec2 SpriteRenderer::DrawnSize() const {
    if (sprite == nullptr) return {0, 0};
    Vec2 own = sprite->Size();
    if (drawMode == DrawMode::Simple) return own;
    // Each axis falls back by itself: size (3, 0) on a 1 × 2 sprite draws 3 × 2.
    return {size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y};
}

Rect SpriteRenderer::Bounds() const {
    // Read before the null test, because the empty box needs the position too.
    Affine2D world = transform().WorldMatrix();
    if (sprite == nullptr) return {world.tx, world.ty, 0, 0};
    return SpriteMesh::WorldBounds(SpriteMesh::LocalRect(*sprite, DrawnSize()), world);
}

void SpriteRenderer::AppendDraw(DrawList& list, const RenderContext& context) const {
    if (sprite == nullptr) return;
    Color tint = color * material.color;
    if (tint.a <= 0) return;
    Affine2D world = transform().WorldMatrix();
    DrawItem keys = Keys(world.zOffset);
    keys.material = material.Params();
    const Rect* cull = context.cull ? &context.worldView : nullptr;
    if (drawMode == DrawMode::Sliced) {
        SpriteMesh::AppendSliced(list, keys, *sprite, DrawnSize(), world, flipX, flipY, tint.ToRgba8(), cull);
    } else {
        SpriteMesh::AppendSimple(list, keys, *sprite, world, flipX, flipY, tint.ToRgba8(), cull);
    }
}

}  // namespace engine
