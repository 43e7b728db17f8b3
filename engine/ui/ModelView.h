#pragma once
// A live model on a canvas: the sprites of the object tree below it (a character's cut-out rig,
// played by its own animator) drawn inside the widget, one model unit being `scale` canvas units and
// the model's origin at `origin`, a point of the rectangle in fractions of it. Those sprites leave
// the battlefield's drawing once adopted: they are drawn here, with the canvas, over what the canvas
// drew before the view. Inside, parts sort as on the battlefield (sorting groups, then orders). Only
// sprites are drawn; lines, particles and lights under a model are left out.
#include "engine/Vec2.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ModelView : public Copyable<ModelView, Graphic> {
public:
    float scale = 100;
    Vec2 origin{0.5f, 0.2f};

    ModelView() { raycastTarget = false; }

    // Takes every renderer now below it off the battlefield's drawing; call it when its model is built.
    void Adopt();
    void Paint(UiPainter& painter, const WidgetFrame& frame) const override;
};

}  // namespace engine
