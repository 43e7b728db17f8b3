/*
 * Looks for the first connected gamepad and feeds its buttons and axes to Input, with one Poll for
 * the browser and another for native builds. Both scan in index order and stop at the first usable
 * pad. The state is fed even when none was found, so Input also learns that a pad has gone.
 */
#include "engine/backend/glfw/GamepadPoll.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <array>

#include "engine/Input.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
void GamepadPoll::Poll() {
    GamepadState found;
    // The count and status calls below read the snapshot this call takes, so it must come first in
    // each poll.
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
        const int count = emscripten_get_num_gamepads();
        for (int i = 0; i < count && !found.connected; ++i) {
            EmscriptenGamepadEvent pad{};
            if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS || !pad.connected) continue;
            // Pads without the standard layout are read as if they had it: most are laid out so.
            std::array<float, 64> buttons{};
            std::array<float, 64> axes{};
            // The reported counts are limited to the 64 entries the arrays hold.
            const int nb = std::clamp(pad.numButtons, 0, 64);
            const int na = std::clamp(pad.numAxes, 0, 64);
            // A pressed button reads as a full 1; otherwise its analog value is kept, such as 0.4
            // for a lightly pulled trigger.
            for (int b = 0; b < nb; ++b) buttons[static_cast<std::size_t>(b)] = pad.digitalButton[b] ? 1.0f : static_cast<float>(pad.analogButton[b]);
            for (int a = 0; a < na; ++a) axes[static_cast<std::size_t>(a)] = static_cast<float>(pad.axis[a]);
            found = GamepadState::FromStandardMapping({buttons.data(), static_cast<std::size_t>(nb)},
                                                      {axes.data(), static_cast<std::size_t>(na)});
        }
    }
    Input::FeedGamepad(found);
}
#else
void GamepadPoll::Poll() {
    GamepadState found;
    for (int jid = GLFW_JOYSTICK_1; jid <= GLFW_JOYSTICK_LAST && !found.connected; ++jid) {
        GLFWgamepadstate state;
        // Joysticks without a GLFW gamepad mapping are skipped.
        if (!glfwJoystickIsGamepad(jid) || !glfwGetGamepadState(jid, &state)) continue;
        found.connected = true;
        // Buttons and axes are copied by index. These checks cover only the counts, so the order
        // of PadButton and PadAxis must also follow GLFW's.
        static_assert(GLFW_GAMEPAD_BUTTON_LAST + 1 == static_cast<int>(PadButton::Count));
        static_assert(GLFW_GAMEPAD_AXIS_LAST + 1 == static_cast<int>(PadAxis::Count));
        for (std::size_t b = 0; b < found.buttons.size(); ++b) found.buttons[b] = state.buttons[b] == GLFW_PRESS;
        for (std::size_t a = 0; a < found.axes.size(); ++a) found.axes[a] = state.axes[a];
    }
    Input::FeedGamepad(found);
}
#endif

}  // namespace engine
