#pragma once
// A stone egg: an obstacle with health that stands on a square of some days' fields. The soldiers
// batter it like a plant; it cracks when it is half broken and frees its square when it breaks.
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SortingGroup.h"

namespace kivalor {

class HealthControl;

class StoneEgg : public engine::Component {
public:
    static constexpr float kBreakRemovalDelay = 2.1f;

    engine::Handle<engine::Animator> animator;  // triggers "hit", "crackedhit", "break"
    engine::Handle<engine::SortingGroup> sortingGroup;

    void OnFirstFrame() override;
    void AnimateHit();
    void DeathSequence();
    bool IsCracked() const;

    static void WireHealth(HealthControl& health);

private:
    bool broken = false;
};

}  // namespace kivalor
