#pragma once
// What an autoplayed run does with the notebook: it never opens it, and a book someone else opened
// (a scripted input) is read for a few seconds and closed, so the field is in sight again and play
// goes on. The button's blinking asks for nothing.
namespace kivalor {

class NotebookAutoplay {
public:
    // Real frames the book stays open before it is closed (it can be photographed meanwhile).
    static constexpr int kFramesToRead = 90;

    // Once a frame, before it runs.
    static void Frame();
    static void Reset();
    // The book is open over the field (the rest of the player waits).
    static bool Reading();
};

}  // namespace kivalor
