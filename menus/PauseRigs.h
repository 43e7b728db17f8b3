#pragma once
// The names the pause button's code uses in its rig and the pause window's.
namespace kivalor {

// The pause button.
struct PauseButtonRig {
    static constexpr const char* kRig = "pause_button";
    static constexpr const char* kPressed = "Pressed";
    static constexpr const char* kEndOfAnim = "EndOfAnim";  // the press has played: the window opens
};

// The pause window.
struct PauseWindowRig {
    static constexpr const char* kRig = "pause_window";
    static constexpr const char* kToggle = "trigger";  // opens a closed window, closes an open one
};

}  // namespace kivalor
