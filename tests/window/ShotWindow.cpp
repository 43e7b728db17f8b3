/*
 * Opens the window from the command line, draws an engine's scenes in it and writes the last frame
 * drawn to a PNG. Open must succeed first, then Attach makes the renderer the engine's backend
 * before Run. Run leaves its last frame unswapped and notes that in pendingSwap. Save reads that
 * frame from the back buffer and then swaps, after which the buffer's contents can't be relied on,
 * so each Save needs a Run before it.
 */
#include "tests/window/ShotWindow.h"

#include <cstdio>

#include "content/GameData.h"
#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/RenderSystem.h"
#include "engine/Screen.h"
#include "engine/backend/glfw/Screenshot.h"
#include "engine/backend/glfw/WindowOptions.h"

int ShotWindow::Open(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [WIDTHxHEIGHT]\n", program.c_str());
        return 2;
    }
    dir = argv[1];
    engine::WindowOptions options;
    if (argc > 2) {
        std::string error = options.ParseSize(argv[2]);
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
            return 2;
        }
    }
    options.title = program;
    kivalor::GameData::LoadAll();
    kivalor::RegisterScenes();
    if (!window.Open(options)) return 1;
    if (!renderer.Init()) return 1;
    return 0;
}

void ShotWindow::Attach(engine::Engine& engine) { engine.GetSystem<engine::RenderSystem>()->SetBackend(&renderer); }

void ShotWindow::Detach(engine::Engine& engine) { engine.GetSystem<engine::RenderSystem>()->SetBackend(nullptr); }

void ShotWindow::Run(engine::Engine& engine, int frames, const std::function<void()>& beforeStep) {
    for (int f = 0; f < frames; ++f) {
        // The previous frame is shown only when another is about to replace it.
        if (pendingSwap) window.SwapBuffers();
        window.PollEvents();
        int w = window.PixelWidth();
        int h = window.PixelHeight();
        engine::Screen::SetSize(w, h);
        renderer.SetFramebufferSize(w, h);
        if (beforeStep) beforeStep();
        engine.Step();
        engine.Render();
        pendingSwap = true;
    }
}

bool ShotWindow::Save(const std::string& name) {
    const std::string path = dir + "/" + name + ".png";
    const bool saved = engine::Screenshot::SaveBackBuffer(window.PixelWidth(), window.PixelHeight(), path);
    if (saved) std::printf("%s: saved %s\n", program.c_str(), path.c_str());
    // The swap happens even when saving failed, and clearing the flag keeps the next Run from
    // swapping again.
    if (pendingSwap) window.SwapBuffers();
    pendingSwap = false;
    return saved;
}
