#pragma once
// What `--autoplay` does when a day is lost, as a person would: it looks at the game-over window a
// moment and presses restart (`autoplay` `press` `restart`, with the day and the try that starts).
// A day lost kTries times running is given up: it presses quit instead (`press` `quit day`), and
// back on the start screen the run ends (StartScreenAutoplay). Only a run begun on the start
// screen plays on so (app/Autoplay).
namespace kivalor {

class GameOverAutoplay {
public:
    static constexpr int kTries = 3;
    // Frames it looks at the open window before it presses.
    static constexpr int kLookFrames = 60;

    // Whether a day lost this many times running is tried again.
    static bool TriesAgain(int lossesInARow) { return lossesInARow < kTries; }
    // A day was given up in this run.
    static bool GaveUp();

    // Once a frame, before it runs.
    static void Frame();
    static void Reset();
};

}  // namespace kivalor
