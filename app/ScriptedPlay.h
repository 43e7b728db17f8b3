#pragma once
// Whatever plays a run besides the person at the mouse: the scripted input of `--input` and the
// built-in player of `--autoplay`. Headless runs and the window use it alike, so a played day can
// be watched (or photographed) as well as traced.
#include "app/Options.h"
#include "engine/ScriptedInput.h"

namespace engine {
class Engine;
}

namespace kivalor {

class ScriptedPlay {
public:
    explicit ScriptedPlay(const Options& options) : options(options) {}

    // Reads the input file, if one was named. On a malformed file returns false with
    // "FILE:LINE: what is wrong" in error.
    bool Load(std::string& error);
    // True when the script touches the screen: the run should behave as on a phone.
    bool UsesTouch() const;
    // Lets `button TEXT` lines find the interface's buttons of this engine.
    void Attach(engine::Engine& engine);
    // Call before each simulation frame: feeds the input due by now and lets the built-in player act.
    void BeforeFrame();

private:
    const Options& options;
    engine::ScriptedInput input;
};

}  // namespace kivalor
