#pragma once
// The developer's debug switch and log window. For now it holds the switch the other debug aids
// test; the log window and the frame-time display come with the debug overlays.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace kivalor {

class DebugWindow : public engine::Component {
public:
    static inline engine::Handle<DebugWindow> instance;
    // The debug switch; off at the first frame of every scene.
    static inline bool debugOpen = false;
    static inline bool textWindowOpen = false;

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    static void ToggleDebug();
    static void ToggleWindow();
};

}  // namespace kivalor
