#include "diagnostics/CameraForceAspectRatio.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace kivalor {

engine::Rect CameraForceAspectRatio::ViewportFor(int screenWidth, int screenHeight, float aspect) {
    if (screenWidth <= 0 || screenHeight <= 0 || !(aspect > 0) || !std::isfinite(aspect)) return {0, 0, 1, 1};
    // r: how the screen's shape compares with the picture's.
    float r = static_cast<float>(screenWidth) / static_cast<float>(screenHeight) / aspect;
    if (r < 1) return {0, (1 - r) / 2, 1, r};          // taller: bands above and below
    if (r > 1) return {(1 - 1 / r) / 2, 0, 1 / r, 1};  // wider: bands at the sides
    return {0, 0, 1, 1};
}

void CameraForceAspectRatio::OnCreate() { Fit(); }

void CameraForceAspectRatio::OnLateUpdate() {
    if (engine::Screen::Width() != fittedWidth || engine::Screen::Height() != fittedHeight ||
        targetAspect != fittedAspect) {
        Fit();
    }
}

engine::Camera* CameraForceAspectRatio::Target() {
    if (engine::Camera* set = mainCamera.Get()) return set;
    if (auto* own = gameObject().GetComponent<engine::Camera>()) return own;
    return engine::Camera::Main();
}

void CameraForceAspectRatio::Fit() {
    engine::Camera* camera = Target();
    if (camera == nullptr) return;  // no camera yet: tried again at the next frame
    fittedWidth = engine::Screen::Width();
    fittedHeight = engine::Screen::Height();
    fittedAspect = targetAspect;
    camera->viewport = ViewportFor(fittedWidth, fittedHeight, targetAspect);
}

}  // namespace kivalor
