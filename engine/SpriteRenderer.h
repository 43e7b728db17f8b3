#pragma once
// Draws one sprite at its object: the body parts of soldiers and dragons, eggs, squares, bars.
// Colour and material tint it; flips and negative scale mirror it; a sliced sprite stretches to a
// size in world units with its borders kept (the time bar's 3.35 × 0.6 fill).
#include <string_view>

#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteRenderer : public Copyable<SpriteRenderer, Renderer> {
public:
    enum class DrawMode { Simple, Sliced };

    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* s) : sprite(s) {}

    // The picture, or none (nothing is drawn). Sprites live for the whole run (engine/Sprites.h).
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    // Sliced only: the drawn size in world units; zero on an axis takes the sprite's own size.
    Vec2 size{0, 0};
    Material material;

    // By name, through the sprite registry (a missing name shows the placeholder).
    void SetSprite(std::string_view name);
    // The size drawn, in world units, before the object's scale.
    Vec2 DrawnSize() const;
    // The world-space box the sprite covers (empty at the object's position when there is none).
    Rect Bounds() const;

    void AppendDraw(DrawList& list, const RenderContext& context) const override;
};

}  // namespace engine
