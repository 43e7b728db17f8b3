#pragma once
// The start screen's title: the menu stands still until the player taps or clicks it, then the
// title plays its intro and the menu's parts come to life.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
}  // namespace engine

namespace kivalor {

class TitleClick : public engine::Component {
public:
    // The title's own animation (trigger "intro") and the menu's parts, held still until the tap.
    engine::Handle<engine::Animator> myAnimator;
    engine::Handle<engine::Animator> layersAnimator;
    engine::Handle<engine::Animator> playAnimator;
    engine::Handle<engine::Animator> optAnimator;
    engine::Handle<engine::Animator> infoAnimator;

    void OnFirstFrame() override;
    void OnPointerPress() override;
    // The tap on the title (its button, or a collider's press); later calls change nothing.
    void BeginIntro();
    bool Started() const { return started; }

private:
    void SetMenuSpeed(float speed) const;

    bool started = false;
};

}  // namespace kivalor
