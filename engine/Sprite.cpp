/*
 * Builds sprites from textures and converts their pixel measures to world units and texture
 * coordinates.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/TextureRegistry.h"

namespace engine {

Sprite Sprite::FromTexture(TextureId texture, std::string name, float pixelsPerUnit) {
    const Texture* t = TextureRegistry::Get(texture);
    // Without a texture the sprite gets a 1 by 1 pixel rectangle, so its size isn't zero.
    Rect rect = t != nullptr ? Rect(0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height()))
                             : Rect(0, 0, 1, 1);
    return Create(texture, rect, {0.5f, 0.5f}, pixelsPerUnit, std::move(name));
}

Sprite Sprite::Create(TextureId texture, Rect pixelRect, Vec2 pivot, float pixelsPerUnit, std::string name) {
    Sprite s;
    s.name = std::move(name);
    s.texture = texture;
    s.pixelRect = pixelRect;
    s.pivot = pivot;
    s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return s;
}

Vec2 Sprite::Size() const {
    // The field is public and may have changed since Create, so the fallback is applied again. 200
    // pixels at 100 per unit make 2 units.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return {pixelRect.width / ppu, pixelRect.height / ppu};
}

SpriteUv Sprite::Uv() const {
    const Texture* t = TextureRegistry::Get(texture);
    if (t == nullptr || t->Width() <= 0 || t->Height() <= 0) return {};
    auto w = static_cast<float>(t->Width());
    auto h = static_cast<float>(t->Height());
    // On a 256 by 128 texture, a rectangle at (64, 32) of 64 by 32 pixels gives (0.25, 0.25) to
    // (0.5, 0.5).
    return {pixelRect.x / w, pixelRect.y / h, pixelRect.XMax() / w, pixelRect.YMax() / h};
}

SpriteBorder Sprite::BorderUnits() const {
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
    return {border.left / ppu, border.bottom / ppu, border.right / ppu, border.top / ppu};
}

}  // namespace engine
