#include "engine/backend/glfw/PointerMapping.h"

namespace engine {

Vec2 PointerMapping::ToScreenPixels(double x, double y, double windowW, double windowH, int pixelsW, int pixelsH) {
    // A minimised window reports a zero size: keep the position unscaled rather than divide by 0.
    double sx = windowW > 0 ? pixelsW / windowW : 1.0;
    double sy = windowH > 0 ? pixelsH / windowH : 1.0;
    return {static_cast<float>(x * sx), static_cast<float>((windowH - y) * sy)};
}

}  // namespace engine
