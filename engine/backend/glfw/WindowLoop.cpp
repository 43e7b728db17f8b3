#include "engine/backend/glfw/WindowLoop.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
int gSpeed = 1;
}  // namespace

void WindowLoop::SetSpeed(int speed) { gSpeed = std::clamp(speed, 1, kMaxSpeed); }
int WindowLoop::Speed() { return gSpeed; }

int RunWindow(Engine& /*engine*/, const WindowOptions& /*options*/) {
    Log::Error("the window is not available in this build yet");
    return 1;
}

}  // namespace engine
