#pragma once
// The desktop and web main loop: fixed 1/60 s simulation frames as wall-clock time asks for them,
// then one drawing of the scene per display frame.
#include "engine/backend/glfw/WindowOptions.h"

namespace engine {

class Engine;

// Opens the window, runs the engine until the window closes (or the test frame count is
// reached) and returns the process exit code. The scene must already be loaded.
int RunWindow(Engine& engine, const WindowOptions& options);

class WindowLoop {
public:
    static constexpr int kMaxFramesPerDisplay = 5;
    static constexpr int kMaxSpeed = 3;

    // The game's fast-forward: 1, 2 or 3 simulation frames for each one time asks for
    // (never a larger step). Values outside 1..3 are clamped.
    static void SetSpeed(int speed);
    static int Speed();
};

}  // namespace engine
