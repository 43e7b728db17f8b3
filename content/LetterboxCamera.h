#pragma once
// Keeps the camera's picture at 16:9 in the middle of any window, with black bands above and
// below (a tall window) or at the sides (a wide one), so the battlefield is never cut or stretched.
#include "engine/Component.h"
#include "engine/Rect.h"

namespace kivalor {

class LetterboxCamera : public engine::Copyable<LetterboxCamera> {
public:
    static constexpr float kTargetAspect = 16.0f / 9.0f;

    // The viewport (0..1 of the screen) that shows targetAspect as large as fits, centred.
    static engine::Rect ViewportFor(int screenWidth, int screenHeight, float targetAspect = kTargetAspect);

    void OnCreate() override;
    // Every frame, so a resized window or a phone turned around keeps the bands right.
    void OnLateUpdate() override;

private:
    void Fit();
};

}  // namespace kivalor
