#pragma once
// The names the dialogue's code uses in the dialogue window's rig.
namespace kivalor {

// The conversation window.
struct DialogueWindowRig {
    static constexpr const char* kRig = "dialogue_window";
    static constexpr const char* kIsOpen = "isOpen";  // bool
    static constexpr const char* kSuccessState = "Success";
    static constexpr const char* kDisplayNextSentence = "DisplayNextSentence";  // the window is open
};

}  // namespace kivalor
