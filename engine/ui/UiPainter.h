#pragma once
// Writes the widgets of one canvas into the frame's draw list: shapes given in a widget's own
// units become screen-pixel items (screen canvases) or world items sorted with the sprites (world
// canvases), clipped to the scroll area they are in.
#include <vector>

#include "engine/DrawList.h"
#include "engine/Rect.h"
#include "engine/Transform.h"

namespace engine {

class Canvas;

class UiPainter {
public:
    UiPainter(DrawList& list, const Canvas& canvas);

    void SetClip(bool clipped, Rect clipPixels);
    // Pixels on screen per unit of a widget with this matrix (picks the font size to draw from).
    float PixelsPerUnit(const Affine2D& widgetToCanvas) const;

    // One item of quads from one texture, in a widget's own units.
    void Begin(const Affine2D& widgetToCanvas, TextureId texture);
    void Add(const Rect& local, float u0, float v0, float u1, float v1, std::uint32_t rgba);
    void End();

    // A single quad as its own item.
    void Quad(const Affine2D& widgetToCanvas, const Rect& local, TextureId texture, float u0, float v0, float u1,
              float v1, std::uint32_t rgba);

    // For widgets that write their own items (a model's sprites): the list, the canvas's keys (with
    // the clipping set now) and the matrix from canvas units to screen pixels.
    DrawList& List() { return list; }
    const DrawItem& Keys() const { return keys; }
    const Affine2D& Output() const { return output; }

private:
    DrawList& list;
    Affine2D output;
    float canvasScale;
    DrawItem keys;
    Affine2D current;
    std::vector<DrawVertex> scratch;
};

}  // namespace engine
