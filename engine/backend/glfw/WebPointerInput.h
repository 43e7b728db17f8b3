#pragma once
// The browser's mouse and touch on the page canvas, fed into the engine's Input: one touch drives
// the pointer and the left button, and using touch marks the device as handheld.
namespace engine {

class GlfwWindow;

class WebPointerInput {
public:
    static void Attach(GlfwWindow& window);
    // True once the player has touched the screen in this page.
    static bool TouchUsed();
};

}  // namespace engine
