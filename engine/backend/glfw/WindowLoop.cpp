#include "engine/backend/glfw/WindowLoop.h"

#include <GLFW/glfw3.h>

#include <cstdio>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/RenderSystem.h"
#include "engine/Screen.h"
#include "engine/WindowControls.h"
#include "engine/backend/glfw/GamepadPoll.h"
#include "engine/backend/glfw/GlRenderer.h"
#include "engine/backend/glfw/GlfwInput.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/backend/glfw/Screenshot.h"
#include "engine/backend/glfw/WebCanvas.h"
#include "engine/backend/glfw/WebPointerInput.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {

namespace {
constexpr double kMinimisedWaitSeconds = 0.1;
// Hands the renderer to the engine's render system for as long as the window is open.
class RendererInstall {
public:
    RendererInstall(Engine& engine, GlRenderer& renderer) : system(engine.GetSystem<RenderSystem>()) {
        if (system != nullptr)
            system->SetBackend(&renderer);
        else
            Log::Warning("window: the engine has no render system; nothing is drawn");
    }
    ~RendererInstall() {
        if (system != nullptr) system->SetBackend(nullptr);  // the engine outlives this window
    }
    RendererInstall(const RendererInstall&) = delete;
    RendererInstall& operator=(const RendererInstall&) = delete;

private:
    RenderSystem* system;
};

#ifdef __EMSCRIPTEN__
void TickInBrowser(void* loop) {
    auto* self = static_cast<WindowLoop*>(loop);
    self->Tick();
    if (self->Done()) emscripten_cancel_main_loop();
}
#endif
}  // namespace

WindowLoop::WindowLoop(Engine& engineIn, GlfwWindow& windowIn, GlRenderer& rendererIn, const WindowOptions& optionsIn)
    : engine(engineIn), window(windowIn), renderer(rendererIn), options(optionsIn) {}

void WindowLoop::EchoPointer() const {
    if (!Input::GetMouseButtonDown(Input::kLeft)) return;
    Vec2 screen = Input::PointerPosition();
    Camera* camera = Camera::Main();
    Vec2 world = camera != nullptr ? Vec2(camera->ScreenToWorldPoint(screen)) : screen;
    std::printf("pointer: %.3f %.3f (screen %.1f %.1f)\n", world.x, world.y, screen.x, screen.y);
}

void WindowLoop::Simulate(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (options.beforeFrame) options.beforeFrame();
        engine.Step(Time::kFrameStep);
        if (options.testInputEcho) {
            EchoPointer();
            if (!reportedTouch && WebPointerInput::TouchUsed()) {
                reportedTouch = true;
                std::printf("device: handheld\n");
            }
        }
    }
}

void WindowLoop::Finish(int code) {
    done = true;
    exitCode = code;
}

void WindowLoop::Tick() {
    window.PollEvents();
    GamepadPoll::Poll();
    if (window.ShouldClose()) {
        Finish(0);
        return;
    }
    int w = window.PixelWidth();
    int h = window.PixelHeight();
    if (w <= 0 || h <= 0) {
        // Minimised: nothing to draw, and no busy loop while it stays so. The pause counts as a
        // stall when the window comes back (a few frames, then on at normal pace).
        window.WaitEvents(kMinimisedWaitSeconds);
        return;
    }
    Screen::SetSize(w, h);
    Screen::SetDpi(window.Dpi());
    renderer.SetFramebufferSize(w, h);

    if (rendered == 1 && !afterFirstFrameDone) {
        afterFirstFrameDone = true;
        if (options.afterFirstFrame) options.afterFirstFrame();
    }
    // A test run is one simulation frame per drawing, whatever the clock says: reproducible.
    const bool counted = options.framesToRun > 0;
    double now = glfwGetTime();
    int frames = counted ? Speed() : pacer.Advance(lastTime < 0 ? 0 : now - lastTime, Speed());
    if (lastTime < 0 && !counted) frames = 1;  // the first display frame shows a simulated scene
    if (lastTime >= 0) Time::SetDisplayFrameTime(static_cast<float>(now - lastTime));
    lastTime = now;
    Simulate(frames);
    if (Platform::QuitRequested()) {
        Finish(0);
        return;
    }
    // A screenshot run needs only its last pictures: the frames between are simulated, not drawn
    // (the game never depends on being drawn: headless runs aren't), which spares a software
    // driver minutes of drawing.
    ++rendered;
    if (counted && !options.screenshotPath.empty() && rendered > 1 &&
        rendered < options.framesToRun - kDrawnBeforeScreenshot) {
        return;
    }
    engine.Render();
    if (rendered == 1) {
        std::printf("kivalor: first frame\n");
        WebCanvas::ReportFirstFrame();
    }
    if (counted && rendered >= options.framesToRun) {
        bool saved = options.screenshotPath.empty() || Screenshot::SaveBackBuffer(w, h, options.screenshotPath);
        if (saved && !options.screenshotPath.empty())
            std::printf("kivalor: saved %s\n", options.screenshotPath.c_str());
        Finish(saved ? 0 : 1);
    }
    window.SwapBuffers();
}

int RunWindow(Engine& engine, const WindowOptions& options) {
    // Lines reach a test reading the output even if the process is killed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    GlfwWindow window;
    GlfwWindow::SetEchoFocusLoss(options.testInputEcho);
    if (!window.Open(options)) return 1;
    GlRenderer renderer;
    if (!renderer.Init()) return 1;
    GlfwInput::Attach(window);
    RendererInstall install(engine, renderer);
    WindowLoop loop(engine, window, renderer, options);
    // The game's speed, fullscreen and focus-loss requests reach this window while it is open.
    WindowControls::InstallBackend({[](int speed) { WindowLoop::SetSpeed(speed); },
                                    [&window] { window.ToggleFullscreen(); },
                                    [&window] { return window.Fullscreen(); }});
    // A run of a fixed number of frames (a screenshot, a test) is not a person at the window: a
    // window without focus (a display with no window manager) must not pause it.
    if (options.framesToRun <= 0) GlfwWindow::SetFocusLostCallback(WindowControls::NotifyFocusLost);
#ifdef __EMSCRIPTEN__
    // The browser calls Tick once per display frame; the stack (and so loop, window and renderer)
    // stays as it is, since this call never returns.
    emscripten_set_main_loop_arg(TickInBrowser, &loop, 0, true);
#else
    while (!loop.Done()) loop.Tick();
#endif
    GlfwWindow::SetFocusLostCallback(nullptr);
    WindowControls::RemoveBackend();
    return loop.ExitCode();
}

}  // namespace engine
