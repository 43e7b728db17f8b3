#pragma once
// A picture on a canvas: a sprite stretched over its rectangle (or fitted to it keeping its
// proportions, or sliced so its border keeps its size), or a plain rectangle of colour — veils,
// blockers, panels, button faces.
#include <string_view>

#include "engine/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Copyable<Image, Graphic> {
public:
    enum class Type { Simple, Sliced };

    const Sprite* sprite = nullptr;          // none: a plain rectangle of its colour
    const Sprite* overrideSprite = nullptr;  // shown instead while set (a button's pressed look)
    Type type = Type::Simple;
    bool preserveAspect = false;  // simple images: the sprite fitted inside the rectangle, centred
    bool fillCenter = true;       // sliced images: off leaves the middle empty (a frame)

    // Sets the sprite by name (a missing name shows the placeholder and is logged once).
    void SetSprite(std::string_view name);
    const Sprite* ShownSprite() const { return overrideSprite != nullptr ? overrideSprite : sprite; }
    // The part of its rectangle the picture covers, in the widget's own units.
    Rect DrawnRect() const;
    Rect DrawnRect(const Rect& rect) const;

    bool Contains(Vec2 local, const Rect& rect) const override;
    void Paint(UiPainter& painter, const WidgetFrame& frame) const override;

    // The nine parts of a sliced sprite over a rectangle of the painter's current item (the centre
    // too unless fillCenter is off); the focus ring draws with it as well.
    static void PaintSliced(UiPainter& painter, const Sprite& shown, const Rect& r, std::uint32_t rgba, bool fillCenter);
};

}  // namespace engine
