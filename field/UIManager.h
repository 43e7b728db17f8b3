#pragma once
// The egg-button bar along the top of the battlefield (one button per dragon kind the day offers).
// For now it holds the calls the rest of the day makes; their bodies come with the button bar.
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace kivalor {

class UIManager : public engine::Component {
public:
    // Brings the bar in, button by button; with updateButtons the buttons then check the meat.
    static engine::Sequence StartAllButtons(bool updateButtons);
    static void DeselectButtons();
    static void DisableButtons();
    static void EnableButtons();
    static void UpdateButtons();
    static void EndAllCooldowns();
};

}  // namespace kivalor
