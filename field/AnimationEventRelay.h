#pragma once
// Passes the animation events of a dragon's (or plant's) animated body on to the object above it,
// where the behaviour lives: the body is a child so the whole dragon can be mirrored and scaled
// apart from the pose its rig plays.
#include <string_view>

#include "engine/Component.h"

namespace kivalor {

class AnimationEventRelay : public engine::Copyable<AnimationEventRelay> {
public:
    void OnAnimationEvent(std::string_view eventName) override;
};

}  // namespace kivalor
