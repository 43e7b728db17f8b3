#pragma once
// A light of the night scene: a soft sprite added on top of what is below it (torches, the cave's
// glow), untouched by the night tint. Without a sprite it lights a plain square of its size.
#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

namespace engine {

class Light2D : public Copyable<Light2D, Renderer> {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    float intensity = 1;  // multiplies the colour; 0 turns the light off

    void AppendDraw(DrawList& list, const RenderContext& context) const override;
};

}  // namespace engine
