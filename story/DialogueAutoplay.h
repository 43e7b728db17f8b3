#pragma once
// What an autoplayed run does between battles: it presses continue while a conversation is shown
// and next on the success window, a little after each appears (the first press may only complete
// the typing), so the run goes on from day to day by itself.
namespace kivalor {

class DialogueAutoplay {
public:
    // Frames between two presses, so each sentence is seen being typed for a moment.
    static constexpr int kFramesBetweenPresses = 45;
    // The success window stays up this long before next is pressed: a player reads it (and a
    // watched or photographed run shows it).
    static constexpr int kFramesOnSuccessWindow = 240;

    // Once a frame, before it runs.
    static void Frame();
    static void Reset();
};

}  // namespace kivalor
