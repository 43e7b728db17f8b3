/*
 * Keeps the picture at a fixed shape by shrinking the camera's viewport to a centred part of the
 * window, worked out again on every late update so a resized window is followed.
 */
#include "content/LetterboxCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace kivalor {

engine::Rect LetterboxCamera::ViewportFor(int screenWidth, int screenHeight, float targetAspect) {
    if (screenWidth <= 0 || screenHeight <= 0 || !(targetAspect > 0)) return {0, 0, 1, 1};
    float windowAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    float scaleHeight = windowAspect / targetAspect;
    // A 1000 × 1000 window at 16:9 gives 0.5625 here: the picture takes that height, starting at
    // 0.21875.
    if (scaleHeight < 1) return {0, (1 - scaleHeight) / 2, 1, scaleHeight};  // bands above and below
    float scaleWidth = 1 / scaleHeight;
    return {(1 - scaleWidth) / 2, 0, scaleWidth, 1};  // bands at the sides
}

void LetterboxCamera::OnCreate() { Fit(); }
void LetterboxCamera::OnLateUpdate() { Fit(); }

void LetterboxCamera::Fit() {
    if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
        camera->viewport = ViewportFor(engine::Screen::Width(), engine::Screen::Height());
    }
}

}  // namespace kivalor
