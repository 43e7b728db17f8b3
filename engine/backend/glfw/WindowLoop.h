#pragma once
// The desktop and web main loop: fixed 1/60 s simulation frames as wall-clock time asks for them,
// then one drawing of the scene per display frame.
#include "engine/backend/glfw/FramePacer.h"
#include "engine/backend/glfw/WindowOptions.h"

namespace engine {

class Engine;
class GlRenderer;
class GlfwWindow;

// Opens the window, runs the engine until the window closes (or the test frame count is
// reached) and returns the process exit code. The scene must already be loaded. In the browser
// it hands the loop to the page and does not return.
int RunWindow(Engine& engine, const WindowOptions& options);

class WindowLoop {
public:
    static constexpr int kMaxFramesPerDisplay = 5;
    static constexpr int kMaxSpeed = 3;
    // A screenshot run draws its first frame and this many before the last.
    static constexpr int kDrawnBeforeScreenshot = 8;

    // The game's fast-forward: 1, 2 or 3 simulation frames for each one time asks for
    // (never a larger step). Values outside 1..3 are clamped. Defined here in the header so game
    // code can set it and still link without the window (headless runs ignore it).
    static void SetSpeed(int speed) { gameSpeed = speed < 1 ? 1 : (speed > kMaxSpeed ? kMaxSpeed : speed); }
    static int Speed() { return gameSpeed; }

    WindowLoop(Engine& engine, GlfwWindow& window, GlRenderer& renderer, const WindowOptions& options);
    // One display frame: events, the simulation frames due, drawing, the swap.
    void Tick();
    bool Done() const { return done; }
    int ExitCode() const { return exitCode; }

private:
    void Simulate(int frames);
    void EchoPointer() const;
    void Finish(int code);

    Engine& engine;
    GlfwWindow& window;
    GlRenderer& renderer;
    const WindowOptions& options;
    FramePacer pacer{kMaxFramesPerDisplay};
    double lastTime = -1;
    int rendered = 0;
    bool done = false;
    int exitCode = 0;
    bool reportedTouch = false;
    bool afterFirstFrameDone = false;
    static inline int gameSpeed = 1;
};

}  // namespace engine
