#pragma once
// A run without a window, as fast as the machine allows: the chosen scene, fed scripted input,
// writing the trace of its events, stopped by a frame count, a win, a game over, a number of
// seconds or the game quitting, and leaving a dump of the game's state behind. docs/headless.md
// describes it.
#include "app/Options.h"

namespace kivalor {

class HeadlessRun {
public:
    // A run ends once one scene has gone on for 30 game minutes (or for an hour of frames, for a
    // game left paused): a scene that long is stuck. A run from scene to scene, as a whole
    // campaign, goes on as long as its scenes keep changing.
    static constexpr double kMaxGameSeconds = 30 * 60;
    static constexpr long kMaxFrames = 60L * 60L * 60L;
    // Exit codes besides 0: a bad input file or a file that can't be written, and a run that ended
    // without the win or game over it was told to wait for.
    static constexpr int kBadInput = 2;
    static constexpr int kOutcomeMissing = 3;

    explicit HeadlessRun(const Options& options) : options(options) {}
    int Run();

private:
    bool Reached() const;
    static bool SceneStuck();

    const Options& options;
};

}  // namespace kivalor
