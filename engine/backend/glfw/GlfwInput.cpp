#include "engine/backend/glfw/GlfwInput.h"

#include <GLFW/glfw3.h>

#include <string>

#include "engine/Input.h"
#include "engine/backend/glfw/GlfwKeyMap.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/backend/glfw/PointerMapping.h"
#include "engine/backend/glfw/WebPointerInput.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
#ifdef __EMSCRIPTEN__
constexpr bool kF11TogglesFullscreen = false;  // the browser's own key; the page has a button
#else
constexpr bool kF11TogglesFullscreen = true;
#endif

GlfwWindow* Owner(GLFWwindow* w) { return static_cast<GlfwWindow*>(glfwGetWindowUserPointer(w)); }

void OnKey(GLFWwindow* w, int key, int /*scancode*/, int action, int /*mods*/) {
    if (action == GLFW_REPEAT) return;
    bool down = action == GLFW_PRESS;
    Key k = GlfwKeyMap::FromGlfw(key);
    if (k == Key::F11 && down && kF11TogglesFullscreen) {
        if (GlfwWindow* owner = Owner(w)) owner->ToggleFullscreen();
    }
    Input::FeedKey(k, down);
}

void OnChar(GLFWwindow*, unsigned codePoint) {
    std::string text;
    Utf8::Append(text, static_cast<char32_t>(codePoint));
    Input::FeedText(text);
}

#ifndef __EMSCRIPTEN__
void FeedCursor(GLFWwindow* w, double x, double y) {
    GlfwWindow* owner = Owner(w);
    if (owner == nullptr) return;
    Input::FeedPointerPosition(PointerMapping::ToScreenPixels(
        x, y, owner->PointerSpaceWidth(), owner->PointerSpaceHeight(), owner->PixelWidth(), owner->PixelHeight()));
}

void OnCursor(GLFWwindow* w, double x, double y) { FeedCursor(w, x, y); }

void OnMouseButton(GLFWwindow* w, int button, int action, int /*mods*/) {
    double x = 0;
    double y = 0;
    glfwGetCursorPos(w, &x, &y);
    FeedCursor(w, x, y);  // a click without a move still lands where the cursor is
    // GLFW numbers left, right, middle as the engine does.
    Input::FeedMouseButton(button, action == GLFW_PRESS);
}

// One notch of a wheel is one step; positive rolls away from the player (scroll lists up).
void OnScroll(GLFWwindow*, double /*x*/, double y) { Input::FeedScroll(static_cast<float>(y)); }
#endif
}  // namespace

void GlfwInput::Attach(GlfwWindow& window) {
    GLFWwindow* w = window.Handle();
    glfwSetWindowUserPointer(w, &window);
    glfwSetKeyCallback(w, OnKey);
    glfwSetCharCallback(w, OnChar);
#ifdef __EMSCRIPTEN__
    // The browser's mouse and touch come through html5.h: GLFW's touch emulation is wrong there.
    WebPointerInput::Attach(window);
#else
    glfwSetCursorPosCallback(w, OnCursor);
    glfwSetMouseButtonCallback(w, OnMouseButton);
    glfwSetScrollCallback(w, OnScroll);
#endif
}

}  // namespace engine
