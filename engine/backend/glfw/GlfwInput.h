#pragma once
// Feeds the window's keyboard, typed text and (on the desktop) mouse into the engine's Input,
// with pointer positions in framebuffer pixels, origin lower-left. F11 toggles fullscreen.
namespace engine {

class GlfwWindow;

class GlfwInput {
public:
    // Installs the callbacks; the window must stay open while they can fire.
    static void Attach(GlfwWindow& window);
};

}  // namespace engine
