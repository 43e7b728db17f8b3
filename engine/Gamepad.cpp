#include "engine/Gamepad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A button reads as held past half way: an analogue trigger pressed in, a digital one at 1.
constexpr float kPressedAt = 0.5f;

float ValueAt(std::span<const float> values, std::size_t i) {
    if (i >= values.size() || !std::isfinite(values[i])) return 0;
    return values[i];
}
}  // namespace

GamepadState GamepadState::FromStandardMapping(std::span<const float> buttonValues, std::span<const float> axisValues) {
    // The standard mapping's button numbers, in the order of PadButton.
    constexpr std::size_t kStandard[] = {0, 1, 2, 3, 4, 5, 8, 9, 16, 10, 11, 12, 15, 13, 14};
    static_assert(std::size(kStandard) == static_cast<std::size_t>(PadButton::Count));
    GamepadState pad;
    pad.connected = true;
    for (std::size_t b = 0; b < std::size(kStandard); ++b) pad.buttons[b] = ValueAt(buttonValues, kStandard[b]) >= kPressedAt;
    for (std::size_t a = 0; a < 4; ++a) pad.axes[a] = std::clamp(ValueAt(axisValues, a), -1.0f, 1.0f);
    // Triggers as GLFW gives them: -1 released to 1 fully in.
    pad.SetAxis(PadAxis::LeftTrigger, std::clamp(ValueAt(buttonValues, 6), 0.0f, 1.0f) * 2 - 1);
    pad.SetAxis(PadAxis::RightTrigger, std::clamp(ValueAt(buttonValues, 7), 0.0f, 1.0f) * 2 - 1);
    return pad;
}

}  // namespace engine
