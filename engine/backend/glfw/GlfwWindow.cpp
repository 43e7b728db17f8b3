/*
 * Opens a GLFW window with an OpenGL ES 2 context and answers questions about its size, scale and
 * state. Sizes come from GLFW on the desktop and from WebCanvas in the browser, where PollEvents
 * also refreshes them, so it should run before they are read each frame. GLFW itself is shared by
 * all windows: a count of open ones decides when it is shut down. Focus loss goes through one
 * callback common to every window.
 */
#include "engine/backend/glfw/GlfwWindow.h"

#include <GLFW/glfw3.h>

#include <cstdio>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/backend/glfw/WebCanvas.h"
#include "engine/backend/glfw/WebHitAreas.h"

namespace engine {

namespace {
// Outlives any one window: whoever sets a callback that refers to shorter-lived objects must clear
// it with nullptr first, as RunWindow does on its way out.
std::function<void()> gFocusLost;
bool gEchoFocusLoss = false;
int gOpenWindows = 0;

void OnGlfwError(int code, const char* description) {
    Log::Error("window: GLFW error " + std::to_string(code) + ": " + (description ? description : "?"));
}

void OnFocus(GLFWwindow*, int focused) {
    if (!focused) GlfwWindow::NotifyFocusLost();
}

// Minimising a focused window can trigger this and OnFocus, so the focus-lost callback must cope
// with being called twice.
void OnIconify(GLFWwindow*, int iconified) {
    if (iconified) GlfwWindow::NotifyFocusLost();
}
}  // namespace

void GlfwWindow::SetFocusLostCallback(std::function<void()> callback) { gFocusLost = std::move(callback); }

void GlfwWindow::NotifyFocusLost() {
    if (gEchoFocusLoss) std::printf("window: focus lost\n");
    if (gFocusLost) gFocusLost();
}

void GlfwWindow::SetEchoFocusLoss(bool echo) { gEchoFocusLoss = echo; }

GlfwWindow::~GlfwWindow() {
    // Open never succeeded, so this window was never counted and has nothing to give back.
    if (window == nullptr) return;
    glfwDestroyWindow(window);
    if (--gOpenWindows == 0) glfwTerminate();
}

bool GlfwWindow::Open(const WindowOptions& options) {
    // GLFW accepts this before glfwInit, so errors during initialisation are logged too.
    glfwSetErrorCallback(OnGlfwError);
    if (!glfwInit()) {
        Log::Error("window: no display could be opened (is DISPLAY set, or use --headless)");
        return false;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    // No depth or stencil buffer is requested.
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    glfwWindowHint(GLFW_ALPHA_BITS, 0);  // an opaque canvas: the page never shows through
    // Kept even when opening fullscreen, so the first toggle back has the requested size to return
    // to.
    windowed.width = options.width;
    windowed.height = options.height;
    GLFWmonitor* monitor = nullptr;
    int w = options.width;
    int h = options.height;
#ifndef __EMSCRIPTEN__
    // Without a primary monitor this falls back to an ordinary window of the requested size.
    if (options.fullscreen && (monitor = glfwGetPrimaryMonitor()) != nullptr) {
        const GLFWvidmode* mode = glfwGetVideoMode(monitor);
        w = mode->width;
        h = mode->height;
    }
#endif
    window = glfwCreateWindow(w, h, options.title.c_str(), monitor, nullptr);
    if (window == nullptr) {
        Log::Error("window: could not create a " + std::to_string(w) + "x" + std::to_string(h) +
                   " window with an OpenGL ES 2 context");
        // Another open window still needs GLFW, so it is shut down here only when there is none.
        if (gOpenWindows == 0) glfwTerminate();
        return false;
    }
    ++gOpenWindows;
    fullscreen = monitor != nullptr;
    glfwMakeContextCurrent(window);
    // Applies to the current context, so it must follow glfwMakeContextCurrent. One means each
    // swap waits for a screen refresh.
    glfwSwapInterval(1);
    glfwSetWindowFocusCallback(window, OnFocus);
    glfwSetWindowIconifyCallback(window, OnIconify);
    WebCanvas::Install();
    WebHitAreas::Install();
    return true;
}

bool GlfwWindow::ShouldClose() const { return glfwWindowShouldClose(window) != 0; }

void GlfwWindow::PollEvents() {
    glfwPollEvents();
    // After the events, so the sizes read for this frame are the canvas's latest.
    WebCanvas::MatchDisplaySize();
}

void GlfwWindow::WaitEvents(double seconds) {
#ifdef __EMSCRIPTEN__
    (void)seconds;  // the browser paces the loop itself
#else
    glfwWaitEventsTimeout(seconds);
#endif
}

void GlfwWindow::SwapBuffers() { glfwSwapBuffers(window); }

void GlfwWindow::ToggleFullscreen() {
#ifdef __EMSCRIPTEN__
    WebCanvas::ToggleFullscreen();
#else
    if (fullscreen) {
        glfwSetWindowMonitor(window, nullptr, windowed.x, windowed.y, windowed.width, windowed.height, GLFW_DONT_CARE);
        fullscreen = false;
        return;
    }
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (monitor == nullptr) return;
    // Must be read while still windowed: after the switch GLFW would report the fullscreen
    // placement.
    glfwGetWindowPos(window, &windowed.x, &windowed.y);
    glfwGetWindowSize(window, &windowed.width, &windowed.height);
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    fullscreen = true;
#endif
}

int GlfwWindow::PixelWidth() const {
#ifdef __EMSCRIPTEN__
    return WebCanvas::PixelWidth();
#else
    // Framebuffer pixels, not window units: at a scale of 2, a window 1280 units wide can have
    // 2560 pixels here while PointerSpaceWidth gives 1280.
    int w = 0;
    int h = 0;
    glfwGetFramebufferSize(window, &w, &h);
    return w;
#endif
}

int GlfwWindow::PixelHeight() const {
#ifdef __EMSCRIPTEN__
    return WebCanvas::PixelHeight();
#else
    int w = 0;
    int h = 0;
    glfwGetFramebufferSize(window, &w, &h);
    return h;
#endif
}

double GlfwWindow::PointerSpaceWidth() const {
#ifdef __EMSCRIPTEN__
    return WebCanvas::CssWidth();
#else
    int w = 0;
    int h = 0;
    glfwGetWindowSize(window, &w, &h);
    return w;
#endif
}

double GlfwWindow::PointerSpaceHeight() const {
#ifdef __EMSCRIPTEN__
    return WebCanvas::CssHeight();
#else
    int w = 0;
    int h = 0;
    glfwGetWindowSize(window, &w, &h);
    return h;
#endif
}

float GlfwWindow::Dpi() const {
    constexpr float kBaseDpi = 96;
#ifdef __EMSCRIPTEN__
    return kBaseDpi * static_cast<float>(WebCanvas::PixelRatio());
#else
    float sx = 1;
    float sy = 1;
    glfwGetWindowContentScale(window, &sx, &sy);
    // The horizontal scale stands for both axes; 1.5 gives 144. A scale of zero or less counts as
    // 1.
    return kBaseDpi * (sx > 0 ? sx : 1);
#endif
}

}  // namespace engine
