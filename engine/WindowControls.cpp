/*
 * Holds the speed, the window's handlers and the focus listeners in one state shared by the static
 * methods. Requests go on to the backend if it set the matching handler.
 */
#include "engine/WindowControls.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
struct State {
    int speed = WindowControls::kMinSpeed;
    WindowControls::Backend backend;
    CallbackList focusLost;
};

// Built on first use, so static initialisers elsewhere can already call in.
State& Shared() {
    static State state;
    return state;
}
}  // namespace

void WindowControls::SetSpeed(int speed) {
    State& s = Shared();
    // A request for 5 is stored as 3, and 0 as 1.
    s.speed = std::clamp(speed, kMinSpeed, kMaxSpeed);
    if (s.backend.setSpeed) s.backend.setSpeed(s.speed);
}

int WindowControls::Speed() { return Shared().speed; }

bool WindowControls::CanToggleFullscreen() { return static_cast<bool>(Shared().backend.toggleFullscreen); }

void WindowControls::ToggleFullscreen() {
    if (auto& toggle = Shared().backend.toggleFullscreen) toggle();
}

bool WindowControls::IsFullscreen() {
    auto& query = Shared().backend.isFullscreen;
    return query ? query() : false;
}

CallbackList& WindowControls::FocusLost() { return Shared().focusLost; }

void WindowControls::InstallBackend(Backend backend) {
    State& s = Shared();
    s.backend = std::move(backend);
    if (s.backend.setSpeed) s.backend.setSpeed(s.speed);
}

// Clears the handlers only: the speed and the focus listeners carry over to the next backend.
void WindowControls::RemoveBackend() { Shared().backend = Backend{}; }

void WindowControls::NotifyFocusLost() { Shared().focusLost.Invoke(); }

}  // namespace engine
