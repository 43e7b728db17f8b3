#pragma once
// The arithmetic between the draw list's rectangles and GL: world view to clip space, and the
// engine's pixel rectangles (viewport, clips) to whole framebuffer pixels for glViewport/glScissor.
#include "engine/Rect.h"

namespace engine {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;
};

class FrameGeometry {
public:
    // scale.xy and offset.zw such that clip = position * scale + offset maps the rectangle onto
    // -1..1 on both axes. A degenerate rectangle maps everything to the centre.
    struct Projection {
        float scaleX = 0, scaleY = 0, offsetX = 0, offsetY = 0;
    };
    static Projection Onto(const Rect& shown);
    // A rectangle in the draw list's pixels (a screen of listW x listH) in framebuffer pixels,
    // its edges on the nearest whole pixels, kept inside the framebuffer.
    static PixelBox ToFramebuffer(const Rect& r, int listW, int listH, int framebufferW, int framebufferH);
    static PixelBox Intersect(const PixelBox& a, const PixelBox& b);
};

}  // namespace engine
