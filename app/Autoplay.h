#pragma once
// The hook of `--autoplay`: steps that play the game by themselves, each called once a frame before
// the frame runs. The campaign's steps around the battles (the start screen, continue in dialogues,
// next on the success window) are always there; the battle's side adds its own step here.
#include <functional>
#include <string>
#include <vector>

namespace kivalor {

class Autoplay {
public:
    using Step = std::function<void()>;

    // Adds a step; a step of the same name is replaced.
    static void AddStep(const std::string& name, Step step);
    // Runs every step, in the order they were added (the start screen's step first).
    static void Frame();
    static std::vector<std::string> StepNames();
    // A run begun on the start screen is played as a person plays the game: a lost day is
    // restarted (GameOverAutoplay). A run of one day ends with its loss, so it tells a win from one.
    static void PlayOnAfterLosses();
};

}  // namespace kivalor
