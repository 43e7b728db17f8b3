/*
 * Moves a dragon off a threatened square by dragging it along its own lane. Dangerous joins the
 * boss's threats with burning ground and chemists' marks, and Dodge asks it both about the square
 * a dragon stands on and about the one it would go to.
 */
#include "field/ChemistAutoplay.h"

#include <cmath>
#include <cstdlib>

#include "enemies/BurningGround.h"
#include "field/BossAutoplay.h"
#include "enemies/Enemy_Chemist.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/FieldAutoplay.h"
#include "field/FieldGeometry.h"

namespace kivalor {

namespace {
engine::Vec2 SquareOf(engine::Vec3 at) { return {std::nearbyint(at.x), std::nearbyint(at.y)}; }
}  // namespace

bool ChemistAutoplay::Dangerous(engine::Vec2 square) {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return false;
    if (BossAutoplay::Dangerous(square)) return true;
    for (const BurningGround* fire : scene->FindObjectsOfType<BurningGround>()) {
        if (fire->burning && SquareOf(fire->transform().Position()) == square) return true;
    }
    for (const Enemy_Chemist* chemist : scene->FindObjectsOfType<Enemy_Chemist>()) {
        const engine::GameObject* mark = chemist->targetSprite.Get();
        // The target counts only while its mark is showing. The comparison is exact, so callers
        // pass whole squares.
        if (!chemist->isDead && mark != nullptr && mark->ActiveInHierarchy() && chemist->target == square) return true;
    }
    return false;
}

// Starts one drag at most per call; other threatened dragons wait for a later call. A dragon with
// nowhere to go is passed over for the next.
bool ChemistAutoplay::Dodge(const std::function<bool(engine::Vec2)>& squareFree) {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return false;
    for (const Defender* dragon : scene->FindObjectsOfType<Defender>()) {
        if (!dragon->activated || dragon->isDead || dragon->isMoving || dragon->IsLarge()) continue;
        const engine::Vec2 from = SquareOf(dragon->transform().Position());
        if (!Dangerous(from)) continue;
        // The nearest safe free square of its lane, towards the cave first on a tie.
        for (int step = 1; step < FieldGeometry::kColumns; ++step) {
            // From column 4 the order is 3, 5, 2, 6 and so on.
            for (int dir : {-1, 1}) {
                const engine::Vec2 to{from.x + static_cast<float>(dir * step), from.y};
                // The bounds come first, so squareFree is asked only about columns inside the
                // field.
                if (to.x < 1 || to.x > FieldGeometry::kColumns || !squareFree(to) || Dangerous(to)) continue;
                FieldAutoplay::Drag(from, to, kDragFrames, "dodge fire");
                return true;
            }
        }
    }
    return false;
}

}  // namespace kivalor
