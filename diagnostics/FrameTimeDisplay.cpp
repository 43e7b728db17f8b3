/*
 * Averages the frame time in deltaTime on each update and prints it while the debug switch is on.
 * The averaging ignores the switch, so the figure has already settled when the readout appears.
 */
#include "diagnostics/FrameTimeDisplay.h"

#include <cmath>
#include <cstdio>

#include "diagnostics/DebugWindow.h"
#include "engine/DebugOverlay.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace kivalor {

void FrameTimeDisplay::OnUpdate() {
    // The first frame starts the average at its own time rather than creeping up from nothing.
    const float frame = engine::Time::DisplayFrameTime();
    // An average of 0.016 s that meets a 0.036 s frame moves a tenth of the way, to 0.018 s.
    if (deltaTime <= 0)
        deltaTime = frame;
    else
        deltaTime += (frame - deltaTime) * kSmoothing;
}

void FrameTimeDisplay::OnDebugOverlay(engine::DebugOverlay& overlay) {
    if (!DebugWindow::debugOpen) return;
    const int w = engine::Screen::Width();
    const int h = engine::Screen::Height() / kHeightDivisor;
    // The integer division gives height 0 on a screen under 50 pixels high.
    if (w <= 0 || h <= 0) return;
    overlay.Label({0, 0, static_cast<float>(w), static_cast<float>(h)}, Text(deltaTime), h,
                  engine::Color(0, 0, 0.5f, 1));
}

std::string FrameTimeDisplay::Text(float frameSeconds) {
    char text[64];
    // A zero time reads as 0 fps instead of dividing by zero.
    const double fps = frameSeconds > 0 ? 1.0 / frameSeconds : 0;
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(frameSeconds) * 1000.0, fps);
    return text;
}

}  // namespace kivalor
