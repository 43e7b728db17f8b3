#pragma once
// Pauses the day when the player looks away (the window loses focus, is minimised, or the browser
// tab is hidden): the pause window opens as if its button had been pressed, and play resumes only
// when the player resumes it. A day that is already paused or over is left as it is.
#include "engine/Component.h"

namespace kivalor {

class FocusPause : public engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool Pending() const { return pending; }

private:
    void FocusLost() { pending = true; }

    bool pending = false;
};

}  // namespace kivalor
