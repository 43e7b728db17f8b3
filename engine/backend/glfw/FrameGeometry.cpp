/*
 * Pure arithmetic without GL calls. Onto yields the scale and offset for clip space, while
 * ToFramebuffer and Intersect yield whole-pixel boxes whose size can be 0 but not negative.
 */
#include "engine/backend/glfw/FrameGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameGeometry::Projection FrameGeometry::Onto(const Rect& shown) {
    Projection p;
    // Negated comparisons also catch NaN, which a plain <= 0 would let through.
    if (!(shown.width > 0) || !(shown.height > 0)) return p;
    p.scaleX = 2.0f / shown.width;
    p.scaleY = 2.0f / shown.height;
    // Puts the left edge at -1: x = 10 and width = 20 give scale 0.1 and offset -2, so 10 maps to
    // -1 and 30 to 1.
    p.offsetX = -1.0f - shown.x * p.scaleX;
    p.offsetY = -1.0f - shown.y * p.scaleY;
    return p;
}

PixelBox FrameGeometry::ToFramebuffer(const Rect& r, int listW, int listH, int framebufferW, int framebufferH) {
    double sx = listW > 0 ? static_cast<double>(framebufferW) / listW : 1.0;
    double sy = listH > 0 ? static_cast<double>(framebufferH) / listH : 1.0;
    // Edges on the nearest pixel boundary: a band and the viewport next to it share the edge,
    // with neither a gap nor an overlap between them.
    auto edge = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    double x0 = std::isfinite(r.x) ? r.x * sx : 0;
    double y0 = std::isfinite(r.y) ? r.y * sy : 0;
    double x1 = std::isfinite(r.width) ? x0 + r.width * sx : x0;
    double y1 = std::isfinite(r.height) ? y0 + r.height * sy : y0;
    // Sorting the edges first lets a negative width work: x = 10 with width -4 covers 6 to 10.
    int left = std::clamp(edge(std::min(x0, x1)), 0, framebufferW);
    int right = std::clamp(edge(std::max(x0, x1)), 0, framebufferW);
    int bottom = std::clamp(edge(std::min(y0, y1)), 0, framebufferH);
    int top = std::clamp(edge(std::max(y0, y1)), 0, framebufferH);
    return {left, bottom, right - left, top - bottom};
}

PixelBox FrameGeometry::Intersect(const PixelBox& a, const PixelBox& b) {
    int left = std::max(a.x, b.x);
    int bottom = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width);
    int top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
}

}  // namespace engine
