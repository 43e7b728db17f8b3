#pragma once
// Passes the animation events of an animated body on to the object that owns it, where the
// behaviour lives: a dragon's (or plant's) body is a child so the whole dragon can be mirrored and
// scaled apart from the pose its rig plays. Every event the body's clips call goes on by its own
// name (the dragons' are the attack voice, three attack moments, the end of the birth and two extra
// moments: kEvents); the target is the parent unless one is set. With no target the events are
// dropped, and said so once in the log.
#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "field/DragonRigs.h"

namespace kivalor {

class AnimationEventRelay : public engine::Copyable<AnimationEventRelay> {
public:
    // The events a dragon's clips call, in order.
    static constexpr std::array<std::string_view, 7> kEvents = {
        DefenderRig::kPlayAttackVoice, DefenderRig::kAttackEvent1,        DefenderRig::kAttackEvent2,
        DefenderRig::kAttackEvent3,    DefenderRig::kEndOfBirthAnimation, DefenderRig::kExtraEvent1,
        DefenderRig::kExtraEvent2};

    // Where the events go; none: the parent.
    engine::Handle<engine::GameObject> target;

    void OnAnimationEvent(std::string_view eventName) override;

private:
    engine::GameObject* Target();
    bool warned = false;
};

}  // namespace kivalor
