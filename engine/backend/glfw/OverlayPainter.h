#pragma once
// Turns the debug overlay's text areas and labels (pixel rectangles from the window's top-left
// corner) into screen items of a draw list: a dark panel behind each text area, and the letters
// laid out in the interface font.
#include "engine/DrawList.h"

namespace engine {

class DebugOverlay;

class OverlayPainter {
public:
    static constexpr int kTextAreaFontSize = 12;

    // Fills list (cleared first) for a screen of width x height pixels.
    static void Paint(const DebugOverlay& overlay, int width, int height, DrawList& list);
    // A rectangle measured from the top-left corner, measured from the lower-left instead.
    static Rect FromTopLeft(const Rect& r, int screenHeight);
};

}  // namespace engine
