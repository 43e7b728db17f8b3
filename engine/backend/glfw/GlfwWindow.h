#pragma once
// The game's window with its GLES 2 / WebGL context: size in window units and in framebuffer
// pixels (they differ on HiDPI screens), vsync, fullscreen toggle, and the focus-lost signal
// the game pauses on.
#include <functional>

#include "engine/backend/glfw/WindowOptions.h"

struct GLFWwindow;

namespace engine {

class GlfwWindow {
public:
    GlfwWindow() = default;
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    // Opens the window and makes its context current; false, with a logged reason, when there
    // is no display or no GLES 2 driver.
    bool Open(const WindowOptions& options);
    bool ShouldClose() const;
    void PollEvents();
    // Sleeps until an event comes or the time is up (a minimised window draws nothing).
    void WaitEvents(double seconds);
    void SwapBuffers();
    void ToggleFullscreen();
    bool Fullscreen() const { return fullscreen; }

    // The drawing surface in pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    // The size pointer positions are reported in (window units natively, CSS pixels on the web).
    double PointerSpaceWidth() const;
    double PointerSpaceHeight() const;
    // Dots per inch of the screen the window is on (96 times the desktop's or browser's scale).
    float Dpi() const;

    GLFWwindow* Handle() const { return window; }

    // Called when the window loses focus, is minimised or the browser tab is hidden.
    static void SetFocusLostCallback(std::function<void()> callback);
    static void NotifyFocusLost();
    // Test mode: each focus loss is also printed ("window: focus lost"), for the browser test.
    static void SetEchoFocusLoss(bool echo);

private:
    GLFWwindow* window = nullptr;
    bool fullscreen = false;
    // Where the window was before fullscreen, to go back there.
    struct Placement {
        int x = 0, y = 0, width = 1280, height = 720;
    } windowed;
};

}  // namespace engine
