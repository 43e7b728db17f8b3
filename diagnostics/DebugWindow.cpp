/*
 * Keeps the recent log messages and shows the last lines of them in a panel that can be switched
 * on and off. In a development environment OnCreate registers a listener, which hands each message
 * to Receive to be formatted, queued and written to the label. The toggles flip the shared open
 * flags and reach the scene's panels through instance.
 */
#include "diagnostics/DebugWindow.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Trace.h"
#include "engine/Transform.h"

namespace kivalor {

namespace {
void ShowOverlay(bool visible) {
    if (engine::Engine* engine = engine::Engine::Current()) engine->Overlay().SetVisible(visible);
}
}  // namespace

void DebugWindow::OnCreate() {
    instance = this;
    // Elsewhere no listener is added and the log stays empty, but instance is already set, so the
    // toggles still work.
    if (!engine::Platform::IsDevEnvironment()) return;
    // The listener holds a handle instead of a bare pointer, so a message arriving after the
    // window is gone is dropped.
    engine::Handle<DebugWindow> self = this;
    listener = engine::Log::AddListener([self](engine::LogKind kind, std::string_view text, std::string_view stack) {
        if (DebugWindow* window = self.Get()) window->Receive(kind, text, stack);
    });
}

void DebugWindow::OnFirstFrame() {
    debugOpen = false;
    textWindowOpen = false;
    ShowChildren(false, false);
    ShowOverlay(false);
}

void DebugWindow::OnDestroy() {
    if (listener != 0) engine::Log::RemoveListener(listener);
    // Zero means no listener is registered, so a second call removes nothing.
    listener = 0;
    // A scene without a debug window (the start screen) has the switch off as well.
    if (instance.Get() == this) {
        debugOpen = false;
        textWindowOpen = false;
        ShowOverlay(false);
    }
}

void DebugWindow::ToggleDebug() {
    const bool open = !debugOpen;
    if (DebugWindow* window = instance.Get()) window->ShowChildren(open, open);
    textWindowOpen = open;
    debugOpen = open;
    ShowOverlay(open);
    engine::Trace::Event("debug", {{"open", open}});
}

void DebugWindow::ToggleWindow() {
    if (!debugOpen) return;
    textWindowOpen = !textWindowOpen;
    // The controls stay visible while only the log panel is toggled.
    if (DebugWindow* window = instance.Get()) window->ShowChildren(textWindowOpen, true);
    engine::Trace::Event("log_window", {{"shown", textWindowOpen}});
}

// Relies on child order: the log panel first, the controls second. A missing child is skipped.
void DebugWindow::ShowChildren(bool logPanel, bool controls) {
    engine::Transform& t = transform();
    if (engine::Transform* panel = t.GetChild(0)) panel->gameObject().SetActive(logPanel);
    if (engine::Transform* strip = t.GetChild(1)) strip->gameObject().SetActive(controls);
}

const char* DebugWindow::KindName(engine::LogKind kind) {
    switch (kind) {
        case engine::LogKind::Error:
            return "Error";
        case engine::LogKind::Assert:
            return "Assert";
        case engine::LogKind::Warning:
            return "Warning";
        case engine::LogKind::Log:
            return "Log";
        case engine::LogKind::Exception:
            return "Exception";
    }
    return "Log";
}

std::string DebugWindow::Entry(engine::LogKind kind, std::string_view text, std::string_view stackTrace) {
    std::string entry = "\n [";
    entry += KindName(kind);
    entry += "] : ";
    entry += text;
    if (kind == engine::LogKind::Exception) {
        entry += '\n';
        entry += stackTrace;
    }
    return entry;
}

// Walks back from the end, counting only lines with text: for "\na\n\nb" and 2 lines it counts b,
// passes the empty line, counts a and returns "a\n\nb".
std::string DebugWindow::LastLines(const std::string& text, int lines) {
    if (lines <= 0) return {};
    std::size_t from = text.size();
    int seen = 0;
    while (from > 0) {
        std::size_t nl = text.rfind('\n', from - 1);
        if (nl == std::string::npos) return text;
        if (nl + 1 < from && ++seen == lines) return text.substr(nl + 1);  // empty lines don't count
        from = nl;
    }
    // Reached when the text starts with a newline but has too few lines; the leading newlines are
    // dropped.
    std::size_t start = text.find_first_not_of('\n');
    return start == std::string::npos ? std::string() : text.substr(start);
}

void DebugWindow::Receive(engine::LogKind kind, std::string_view text, std::string_view stackTrace) {
    myLogQueue.push_back(Entry(kind, text, stackTrace));
    // One entry comes in per call, so dropping one is enough to hold the limit.
    if (myLogQueue.size() > kMaxEntries) myLogQueue.pop_front();
    myLog.clear();
    for (const std::string& entry : myLogQueue) myLog += entry;
    if (engine::Label* shown = myTextWindow.Get()) shown->text = LastLines(myLog, kShownLines);
}

}  // namespace kivalor
