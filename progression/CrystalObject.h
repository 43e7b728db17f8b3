#pragma once
// The crystal a dying wizard leaves on the field on the days that award one: it waits, sparkling,
// with its shadow under it; a tap lifts it to the middle of the view, large, for the player to
// admire, then it shrinks and flies into the queen's cave. A day already won waits for it: its win
// comes at the end of the flight.
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"

namespace kivalor {

class CrystalObject : public engine::Component {
public:
    static constexpr engine::Vec2 kCentre{5, 4};
    static constexpr engine::Vec2 kBelowCentre{5, 3};
    static constexpr float kLargeScale = 3;
    static constexpr float kAdmireSeconds = 2;

    // ---- template values ----
    engine::AudioClipRef crystalPickup;
    engine::Handle<engine::GameObject> shadow;  // its second child when not set

    // ---- state ----
    bool picked = false;
    bool inCave = false;

    void OnFirstFrame() override;
    void OnPointerPress() override;

private:
    engine::Sequence PickUpCrystal();
};

}  // namespace kivalor
