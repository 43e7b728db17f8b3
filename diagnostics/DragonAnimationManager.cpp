/*
 * Plays one motion at a time on the animators held in objects, passing over handles that come back
 * empty and rigs that lack the parameter. Attack, Run and Dead share SetOnAll, while Idle and Hurt
 * walk the list themselves because they decide rig by rig what to play.
 */
#include "diagnostics/DragonAnimationManager.h"

#include "engine/Random.h"
#include "engine/Trace.h"

namespace kivalor {

void DragonAnimationManager::SetOnAll(const std::string& trigger) {
    engine::Trace::Event("panel_pose", {{"trigger", trigger}});
    for (auto& object : objects) {
        engine::Animator* animator = object.Get();
        if (animator != nullptr && animator->HasParameter(trigger)) animator->SetTrigger(trigger);
    }
}

void DragonAnimationManager::Idle() {
    engine::Trace::Event("panel_pose", {{"trigger", triggers.idle}});
    for (auto& object : objects) {
        engine::Animator* animator = object.Get();
        if (animator == nullptr) continue;
        // The state comes first because Play enters it directly, whereas a trigger depends on the
        // rig having a transition out of its current pose.
        if (animator->HasState(triggers.idle))
            animator->Play(triggers.idle);
        else if (animator->HasParameter(triggers.idle))
            animator->SetTrigger(triggers.idle);
    }
}

void DragonAnimationManager::Hurt() {
    engine::Trace::Event("panel_pose", {{"trigger", "hurt"}});
    for (auto& object : objects) {
        engine::Animator* animator = object.Get();
        if (animator == nullptr) continue;
        // Drawn inside the loop, so the dragons flinch independently: 0.3 picks hurt1, 0.5 picks
        // hurt2.
        const std::string& flinch = engine::Random::Value() < 0.5f ? triggers.hurt1 : triggers.hurt2;
        if (animator->HasParameter(flinch)) animator->SetTrigger(flinch);
    }
}

}  // namespace kivalor
