/*
 * An obstacle that reserves its square on the first frame, answers HealthControl's hooks with
 * animations, and gives the square back when it breaks. The release uses the egg's position at
 * that moment, so it must still stand where it made the reservation.
 */
#include "field/StoneEgg.h"

#include <cmath>

#include "combat/HealthControl.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/FieldPieceRigs.h"
#include "field/GridController.h"

namespace kivalor {

void StoneEgg::WireHealth(HealthControl& health) {
    health.AnimateHit = [](engine::GameObject& bearer) {
        if (auto* e = bearer.GetComponent<StoneEgg>()) e->AnimateHit();
    };
    health.CallDeathSequence = [](engine::GameObject& bearer) {
        if (auto* e = bearer.GetComponent<StoneEgg>()) e->DeathSequence();
    };
}

void StoneEgg::OnFirstFrame() {
    const engine::Vec3 at = transform().Position();
    // A higher egg gets a lower order: y = 2 gives -20 and y = 3 gives -30.
    if (engine::SortingGroup* group = sortingGroup.Get())
        group->sortingOrder = engine::Mathf::RoundToEvenInt(-10 * at.y);
    // Its square is taken until it breaks, as a plant's is: no egg may be laid on it.
    if (!GridController::IsReserved(at)) GridController::occupiedGridSpace.push_back(at);
}

bool StoneEgg::IsCracked() const {
    auto* health = GetComponent<HealthControl>();
    // Exactly half counts as cracked: with a maximum of 200 it begins at 100.
    return health != nullptr && health->GetCurrent() <= health->GetMax() / 2;
}

void StoneEgg::AnimateHit() {  // NOLINT(readability-make-member-function-const): its own rig
    if (engine::Animator* a = animator.Get()) a->SetTrigger(IsCracked() ? StoneEggRig::kCrackedHit : StoneEggRig::kHit);
}

void StoneEgg::DeathSequence() {
    // The egg stays in the scene for 2.1 seconds after breaking; a second call in that time must
    // not free a square that something else may have taken.
    if (broken) return;
    broken = true;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(StoneEggRig::kBreak);
    GridController::FreeSpaceOnGrid(transform().Position());
    gameObject().GetScene().Destroy(gameObject(), kBreakRemovalDelay);
}

}  // namespace kivalor
