/*
 * Keeps the engine's overlay in step with the debug flag. Toggling that flag either way closes the
 * text window, which ToggleWindow flips only while debug is on.
 */
#include "diagnostics/DebugWindow.h"

#include "engine/Engine.h"

namespace kivalor {

namespace {
void ShowOverlay(bool visible) {
    if (engine::Engine* engine = engine::Engine::Current()) engine->Overlay().SetVisible(visible);
}
}  // namespace

void DebugWindow::OnFirstFrame() {
    debugOpen = false;
    textWindowOpen = false;
    ShowOverlay(false);
}

void DebugWindow::ToggleDebug() {
    debugOpen = !debugOpen;
    textWindowOpen = false;
    ShowOverlay(debugOpen);
}

void DebugWindow::ToggleWindow() {
    if (debugOpen) textWindowOpen = !textWindowOpen;
}

}  // namespace kivalor
