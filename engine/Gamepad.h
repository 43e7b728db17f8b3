#pragma once
// A gamepad as the game reads it: the buttons and sticks of the common layout (A at the bottom of
// the face buttons, B at the right), whatever the pad's maker numbers them. The desktop polls it
// through GLFW's gamepad mappings, the browser through the Gamepad API's standard mapping; both
// hand the engine this one shape.
#include <array>
#include <cstddef>
#include <span>

namespace engine {

// In GLFW's order, so the desktop's state copies across as it is.
enum class PadButton {
    A, B, X, Y, LeftBumper, RightBumper, Back, Start, Guide, LeftThumb, RightThumb,
    DpadUp, DpadRight, DpadDown, DpadLeft,
    Count
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

struct GamepadState {
    bool connected = false;
    std::array<bool, static_cast<std::size_t>(PadButton::Count)> buttons{};
    // Sticks from -1 to 1, y positive downwards (as both GLFW and the browser give them).
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> axes{};

    bool Held(PadButton b) const { return buttons[static_cast<std::size_t>(b)]; }
    float Axis(PadAxis a) const { return axes[static_cast<std::size_t>(a)]; }
    void Set(PadButton b, bool down) { buttons[static_cast<std::size_t>(b)] = down; }
    void SetAxis(PadAxis a, float value) { axes[static_cast<std::size_t>(a)] = value; }

    // A pad the browser reports with its "standard" mapping: buttons 0 A, 1 B, 2 X, 3 Y, 4 and 5
    // the bumpers, 6 and 7 the triggers (analogue, also given as axes here), 8 back, 9 start,
    // 10 and 11 the sticks' clicks, 12 to 15 the d-pad up, down, left, right, 16 the guide; axes
    // 0 to 3 the sticks. Values that are not numbers read as released; missing ones as released.
    static GamepadState FromStandardMapping(std::span<const float> buttonValues, std::span<const float> axisValues);
};

}  // namespace engine
