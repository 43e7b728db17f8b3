#pragma once
// Reads the first connected gamepad once a frame into Input: natively through GLFW's gamepad
// mappings (glfwGetGamepadState), in the browser through the Gamepad API's standard mapping.
// No pad reads as nothing held.
namespace engine {

class GamepadPoll {
public:
    static void Poll();
};

}  // namespace engine
