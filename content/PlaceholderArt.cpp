/*
 * Registers each plain square under its name on first request and returns that same sprite
 * afterwards, so callers can ask repeatedly without adding duplicates.
 */
#include "content/PlaceholderArt.h"

#include "engine/Sprite.h"
#include "engine/Sprites.h"
#include "engine/TextureRegistry.h"

namespace kivalor {

namespace {
const engine::Sprite& Make(const char* name, engine::Vec2 pivot) {
    if (const engine::Sprite* made = engine::Sprites::Find(name)) return *made;
    // One pixel at one pixel per unit gives the one-unit size.
    return engine::Sprites::Add(
        engine::Sprite::Create(engine::TextureRegistry::kWhite, engine::Rect{0, 0, 1, 1}, pivot, 1, name));
}
}  // namespace

const engine::Sprite& PlaceholderArt::Square() { return Make("placeholder/square", {0.5f, 0.5f}); }
const engine::Sprite& PlaceholderArt::LeftSquare() { return Make("placeholder/left-square", {0, 0.5f}); }

}  // namespace kivalor
