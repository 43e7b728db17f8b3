/*
 * Draws a light as one additive sprite: the colour channels are multiplied by intensity while
 * alpha stays as it is, and a light with no intensity or no alpha adds nothing to the list.
 */
#include "engine/Light2D.h"

#include "engine/GameObject.h"
#include "engine/SpriteMesh.h"
#include "engine/TextureRegistry.h"

namespace engine {

void Light2D::AppendDraw(DrawList& list, const RenderContext& context) const {
    if (intensity <= 0 || color.a <= 0) return;
    Affine2D world = transform().WorldMatrix();
    DrawItem keys = Keys(world.zOffset);
    keys.material.additive = true;
    Color light{color.r * intensity, color.g * intensity, color.b * intensity, color.a};
    // Built on the first draw, then shared by the lights that have no sprite.
    static const Sprite kSquare = Sprite::Create(TextureRegistry::kWhite, {0, 0, 2, 2}, {0.5f, 0.5f}, 2, "light");
    const Rect* cull = context.cull ? &context.worldView : nullptr;
    SpriteMesh::AppendSimple(list, keys, sprite != nullptr ? *sprite : kSquare, world, false, false, light.ToRgba8(),
                             cull);
}

}  // namespace engine
