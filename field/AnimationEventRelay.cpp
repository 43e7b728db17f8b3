/*
 * Forwards animation events to another object, looked up anew for each event, so a changed target
 * or parent takes effect at the next one.
 */
#include "field/AnimationEventRelay.h"

#include <string>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace kivalor {

engine::GameObject* AnimationEventRelay::Target() {
    if (engine::GameObject* set = target.Get()) return set;
    if (engine::Transform* parent = transform().Parent()) return &parent->gameObject();
    return nullptr;
}

void AnimationEventRelay::OnAnimationEvent(std::string_view eventName) {
    engine::GameObject* to = Target();
    // A target that is this very object counts as none, since sending the event to itself would
    // pass it on nowhere.
    if (to == nullptr || to == &gameObject()) {
        if (!warned) {
            engine::Log::Warning("animation events of '" + gameObject().Name() +
                                 "' have nowhere to go (no target and no parent); '" + std::string(eventName) +
                                 "' and those after it are dropped");
            warned = true;
        }
        return;
    }
    engine::Scene::SendAnimationEvent(*to, eventName);
}

}  // namespace kivalor
