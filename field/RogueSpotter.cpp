/*
 * Scans the scene for hidden, living rogues whose shimmer is active, picks the one furthest left
 * within sight, and hands its position to FieldAutoplay as a tap.
 */
#include "field/RogueSpotter.h"

#include "enemies/Enemy_Rogue.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/FieldAutoplay.h"

namespace kivalor {

bool RogueSpotter::Choose(engine::Vec2& at) {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return false;
    bool found = false;
    for (Enemy_Rogue* rogue : scene->FindObjectsOfType<Enemy_Rogue>()) {
        const engine::GameObject* glow = rogue->shimmer.Get();
        if (!rogue->isHidden || rogue->isDead || glow == nullptr || !glow->ActiveInHierarchy()) continue;
        const engine::Vec2 p = rogue->transform().Position().XY();
        // The point in at counts only once one is found. With rogues at 9, 12 and 7, 12 is out of
        // sight and 7 replaces 9.
        if (p.x > kSightX || (found && p.x >= at.x)) continue;
        at = p;
        found = true;
    }
    return found;
}

bool RogueSpotter::TapHidden() {
    engine::Vec2 at;
    if (!Choose(at)) return false;
    FieldAutoplay::Tap(at, "tap rogue");
    return true;
}

}  // namespace kivalor
