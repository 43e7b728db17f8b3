#pragma once
// The translation of GLFW key codes (desktop and browser alike) into the game's keys.
#include "engine/Input.h"

namespace engine {

class GlfwKeyMap {
public:
    // Key::Unknown for keys the game never reads.
    static Key FromGlfw(int glfwKey);
};

}  // namespace engine
