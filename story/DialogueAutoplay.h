#pragma once
// What an autoplayed run does between battles: it presses continue while a conversation is shown
// and next on the success window, a little after each appears (the first press may only complete
// the typing), so the run goes on from day to day by itself.
namespace kivalor {

class DialogueAutoplay {
public:
    // Frames between two presses, so each sentence is seen being typed for a moment.
    static constexpr int kFramesBetweenPresses = 45;

    // Once a frame, before it runs.
    static void Frame();
    static void Reset();
};

}  // namespace kivalor
