#pragma once
// Converts a pointer position as windows and browsers report it (origin top-left, in window or
// CSS units) into the game's screen pixels (origin lower-left, in framebuffer pixels).
#include "engine/Vec2.h"

namespace engine {

class PointerMapping {
public:
    // windowW/H: the size the position is measured in; pixelsW/H: the framebuffer's size.
    static Vec2 ToScreenPixels(double x, double y, double windowW, double windowH, int pixelsW, int pixelsH);
};

}  // namespace engine
