/*
 * Translates GLFW key codes into engine keys: letters and digits by offset, the rest through a
 * switch.
 */
#include "engine/backend/glfw/GlfwKeyMap.h"

#include <GLFW/glfw3.h>

namespace engine {

Key GlfwKeyMap::FromGlfw(int glfwKey) {
    const int k = glfwKey;
    // Relies on Key::A to Key::Z being consecutive, as GLFW's letters are: GLFW_KEY_C is 2 past A,
    // so it gives Key::A + 2. The digits below need the same of Key::Num0 onwards.
    if (k >= GLFW_KEY_A && k <= GLFW_KEY_Z) return static_cast<Key>(static_cast<int>(Key::A) + (k - GLFW_KEY_A));
    if (k >= GLFW_KEY_0 && k <= GLFW_KEY_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - GLFW_KEY_0));
    switch (k) {
        case GLFW_KEY_ESCAPE:
            return Key::Escape;
        case GLFW_KEY_SPACE:
            return Key::Space;
        // Both Enter keys become one engine key, as both Shifts do below, so the game can't tell
        // them apart.
        case GLFW_KEY_ENTER:
        case GLFW_KEY_KP_ENTER:
            return Key::Return;
        case GLFW_KEY_BACKSPACE:
            return Key::Backspace;
        case GLFW_KEY_TAB:
            return Key::Tab;
        case GLFW_KEY_F11:
            return Key::F11;
        case GLFW_KEY_KP_ADD:
            return Key::KeypadPlus;
        case GLFW_KEY_KP_0:
            return Key::Keypad0;
        case GLFW_KEY_LEFT:
            return Key::Left;
        case GLFW_KEY_RIGHT:
            return Key::Right;
        case GLFW_KEY_UP:
            return Key::Up;
        case GLFW_KEY_DOWN:
            return Key::Down;
        case GLFW_KEY_LEFT_SHIFT:
        case GLFW_KEY_RIGHT_SHIFT:
            return Key::Shift;
        default:
            return Key::Unknown;
    }
}

}  // namespace engine
