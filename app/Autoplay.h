#pragma once
// The hook of `--autoplay`: steps that play the game by themselves, each called once a frame before
// the frame runs. The campaign's steps around the battles (the start screen, continue in dialogues,
// next on the success window, restart after a lost day) are always there; the battle's side adds
// its own step here.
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
};

}  // namespace kivalor
