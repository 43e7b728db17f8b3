#pragma once
// The developer's debug switch and on-screen log. The switch (D in the development environment, or
// the pause window's Debug button there) is what the other debug aids test: the spawner's counters,
// clicking an enemy to kill it, the win, lose and meat keys, the frame-time display. The log window
// keeps every message the game writes to the engine log and shows them on a panel over the game.
//
// The window's object has two children: child 0 is the log panel, child 1 the control strip that
// shows and hides it (with the scene timer beside it). Switching on shows the strip with the log
// hidden; switching off hides both. The log is fed only in the development environment, so a
// player's build never gathers or shows messages and stack traces.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace kivalor {

class DebugWindow : public engine::Component {
public:
    // The oldest entries are dropped past this many, so a long session's log stays light.
    static constexpr std::size_t kMaxEntries = 400;
    // The panel shows the newest lines that fit it.
    static constexpr int kShownLines = 14;
    // What the panel says before the first message.
    static constexpr const char* kEmptyLog = "No messages yet.";

    static inline engine::Handle<DebugWindow> instance;
    // The debug switch; off at the first frame of every scene.
    static inline bool debugOpen = false;
    // Whether the log panel is shown.
    static inline bool textWindowOpen = false;

    // Where the log is shown (the panel's text).
    engine::Handle<engine::Label> myTextWindow;
    // Every entry received since the window was created (up to kMaxEntries), oldest first.
    std::deque<std::string> myLogQueue;
    // The whole log as last put together.
    std::string myLog;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Flips the debug switch: on shows the control strip and the log, off hides both.
    static void ToggleDebug();
    // Shows or hides the log panel, while the switch is on.
    static void ToggleWindow();
    // For the strip's button.
    void ToggleWindowButton() { ToggleWindow(); }

    // One message from the engine log.
    void Receive(engine::LogKind kind, std::string_view text, std::string_view stackTrace);
    // How an entry reads: "\n [Warning] : text", and for an exception its stack trace on the next line.
    static std::string Entry(engine::LogKind kind, std::string_view text, std::string_view stackTrace);
    static const char* KindName(engine::LogKind kind);
    // The newest `lines` lines of a text.
    static std::string LastLines(const std::string& text, int lines);

private:
    void ShowChildren(bool logPanel, bool controls);
    int listener = 0;
};

}  // namespace kivalor
