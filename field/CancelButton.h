#pragma once
// The cancel button at the end of the egg-button bar: it drops whatever kind or target the player
// was choosing.
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

namespace kivalor {

class CancelButton : public engine::Component {
public:
    engine::Handle<engine::Button> myButton;
    engine::Handle<engine::GameObject> myGreyOverlay;
    engine::Handle<engine::Animator> myAnimator;

    void OnCreate() override;
    void OnFirstFrame() override;
    // Bound to its press.
    void Cancel();
};

}  // namespace kivalor
