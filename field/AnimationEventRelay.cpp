/*
 * Hands each animation event on to the parent object, and drops it when there is no parent.
 */
#include "field/AnimationEventRelay.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace kivalor {

void AnimationEventRelay::OnAnimationEvent(std::string_view eventName) {
    if (engine::Transform* parent = transform().Parent())
        engine::Scene::SendAnimationEvent(parent->gameObject(), eventName);
}

}  // namespace kivalor
