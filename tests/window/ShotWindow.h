#pragma once
// The real window the screenshot programs draw in (campaign_shots, field_shots): opened from their
// command line (OUTPUT_DIR [WIDTHxHEIGHT]) with the game's data loaded and its scenes registered.
// A scene is stepped and drawn frame by frame, and the last frame drawn is saved as a PNG.
#include <functional>
#include <string>

#include "engine/backend/glfw/GlRenderer.h"
#include "engine/backend/glfw/GlfwWindow.h"

namespace engine {
class Engine;
}

class ShotWindow {
public:
    explicit ShotWindow(std::string program) : program(std::move(program)) {}

    // 0 when the window is open; else the exit code to return (2: usage or size, 1: no window).
    int Open(int argc, char** argv);
    // Draws this engine's scenes from now on (and stops before the engine goes).
    void Attach(engine::Engine& engine);
    void Detach(engine::Engine& engine);
    // Steps and draws `frames` frames, calling beforeStep (if any) before each step. The last frame
    // stays in the back buffer for Save.
    void Run(engine::Engine& engine, int frames, const std::function<void()>& beforeStep = {});
    // Saves the last frame drawn as OUTPUT_DIR/name.png and says so; false when it can't.
    bool Save(const std::string& name);

private:
    std::string program;
    std::string dir;
    engine::GlfwWindow window;
    engine::GlRenderer renderer;
    bool pendingSwap = false;
};
