#pragma once
// What `--autoplay` does on the start screen, as a person would and through the pointer only: it
// looks a moment, taps the title, waits for the menu to come in, then presses the next day to play
// (the one after the last day won), turning the list's wheel until that day's button is in sight.
// With every day won it watches the ending (day 31). Once it has come back from the ending (or has
// given up a day it kept losing, GameOverAutoplay) the run is over: it says so in the trace
// (`autoplay` `end of run`), presses Escape and answers yes to "Quit game?", and the game ends.
namespace kivalor {

class StartScreenAutoplay {
public:
    // Frames it looks at the screen before each move (the title, the menu come in, the window).
    static constexpr int kLookFrames = 40;

    struct Choice {
        int day = 0;           // the day to press; 0: none, the run is over and the game quits
        const char* why = "";  // with day 0: "campaign done", "gave up" (or "no day to play")
    };
    // The start screen's choice, from the last day won (as the buttons show it), whether this run
    // has been through the ending and whether it gave up a day.
    static Choice Choose(int levelDone, bool endingSeen, bool gaveUp);

    // Once a frame, before it runs.
    static void Frame();
    // Forgets the run (whether the ending was seen) and the visit.
    static void Reset();
};

}  // namespace kivalor
