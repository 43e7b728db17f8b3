#pragma once
// What the game may ask of the window it is shown in: fast-forward (more simulation frames per
// displayed frame, never a larger step), fullscreen, and word that the player looked away (the
// window lost focus, was minimised, or the browser tab was hidden).
//
// The window backend installs itself while its window is open. Without one (headless runs, tests)
// the speed is still remembered, so the game's control shows it, but changes nothing: a headless
// run is one frame per step whatever the speed. Fullscreen is then unavailable and focus is never
// lost unless a test says so through NotifyFocusLost.
#include <functional>

#include "engine/CallbackList.h"

namespace engine {

class WindowControls {
public:
    static constexpr int kMinSpeed = 1;
    static constexpr int kMaxSpeed = 3;

    struct Backend {
        std::function<void(int speed)> setSpeed;
        std::function<void()> toggleFullscreen;
        std::function<bool()> isFullscreen;
    };

    // Clamped to kMinSpeed..kMaxSpeed; passed on to the window when there is one.
    static void SetSpeed(int speed);
    static int Speed();

    static bool CanToggleFullscreen();
    // Does nothing without a window.
    static void ToggleFullscreen();
    static bool IsFullscreen();

    // Calls made when the player looks away. They run between frames, outside the frame's phases:
    // a listener should note the request and act on it in its next update. Calls added with an
    // owner component are dropped once it is gone.
    static CallbackList& FocusLost();

    // ---- the window backend's side ----
    // Installs the window's handlers and hands it the current speed.
    static void InstallBackend(Backend backend);
    static void RemoveBackend();
    static void NotifyFocusLost();
};

}  // namespace engine
