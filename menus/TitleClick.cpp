/*
 * Holds four menu animators at speed 0 until the first press on the title, then runs them at
 * normal speed and triggers the title's intro.
 */
#include "menus/TitleClick.h"

#include "engine/Animator.h"
#include "engine/Trace.h"
#include "menus/StartScreenRigs.h"

namespace kivalor {

void TitleClick::SetMenuSpeed(float speed) const {
    for (const engine::Handle<engine::Animator>* part : {&layersAnimator, &playAnimator, &optAnimator, &infoAnimator}) {
        if (engine::Animator* animator = part->Get()) animator->speed = speed;
    }
}

void TitleClick::OnFirstFrame() {
    // A press may come before this first frame; the menu is then already running and must not be
    // stopped.
    if (!started) SetMenuSpeed(0);
}

void TitleClick::OnPointerPress() { BeginIntro(); }

void TitleClick::BeginIntro() {
    if (started) return;
    started = true;
    engine::Trace::Event("title_tapped");
    if (engine::Animator* title = myAnimator.Get()) title->SetTrigger(StartTitleRig::kIntro);
    SetMenuSpeed(1);
}

}  // namespace kivalor
