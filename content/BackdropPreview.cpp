/*
 * Flips the night look's animator bool when the running phase has used up its seconds or N is
 * pressed.
 */
#include "content/BackdropPreview.h"

#include "battle/BattleRigs.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace kivalor {

void BackdropPreview::OnUpdate() {
    sinceTurn += engine::Time::DeltaTime();
    bool timeUp = sinceTurn >= (isNight ? kNightSeconds : kDaySeconds);
    if (timeUp || engine::Input::GetKeyDown(engine::Key::N)) SetNight(!isNight);
}

void BackdropPreview::SetNight(bool night) {
    isNight = night;
    // Both ways of turning restart the count, so a key press gives the new phase its full length.
    sinceTurn = 0;
    if (engine::Animator* animator = nightLook.Get()) animator->SetBool(NightLookRig::kNight, night);
}

}  // namespace kivalor
