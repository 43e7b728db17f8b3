#pragma once
// Keeps the battlefield's picture at 16:9 on any screen: the camera draws into the largest centred
// band of that shape, leaving black bands above and below on a taller screen (4:3, a phone held
// upright) and at the sides on a wider one (21:9). Recomputed whenever the screen changes size, so
// a resized window or a turned phone keeps its bands right.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Rect.h"

namespace kivalor {

class CameraForceAspectRatio : public engine::Copyable<CameraForceAspectRatio> {
public:
    static constexpr float kWidescreen = 1.7777778f;  // 16:9

    // The camera it shapes; none: the camera on its own object, else the main camera.
    engine::Handle<engine::Camera> mainCamera;
    float targetAspect = kWidescreen;

    // The viewport (0..1 of the screen) that shows targetAspect as large as fits, centred. A screen
    // of no size or an aspect that is not a positive number gives the whole screen.
    static engine::Rect ViewportFor(int screenWidth, int screenHeight, float targetAspect = kWidescreen);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Fit();
    engine::Camera* Target();

    int fittedWidth = -1;
    int fittedHeight = -1;
    float fittedAspect = 0;
};

}  // namespace kivalor
