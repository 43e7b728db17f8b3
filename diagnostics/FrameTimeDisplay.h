#pragma once
// The developer's frame-time readout: the time between the pictures the window draws, smoothed,
// in milliseconds and frames a second, in a thin line along the top of the screen while the debug
// switch is on.
#include <string>

#include "engine/Component.h"

namespace kivalor {

class FrameTimeDisplay : public engine::Copyable<FrameTimeDisplay> {
public:
    // How much of each new frame time the average takes in.
    static constexpr float kSmoothing = 0.1f;
    // The line's height as a part of the screen's.
    static constexpr int kHeightDivisor = 50;

    // The smoothed frame time, in real seconds.
    float deltaTime = 0;

    void OnUpdate() override;
    void OnDebugOverlay(engine::DebugOverlay& overlay) override;

    // "16.7 ms (60 fps)".
    static std::string Text(float frameSeconds);
};

}  // namespace kivalor
