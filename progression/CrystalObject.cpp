/*
 * Carries a tapped crystal along a fixed path in one coroutine and lets a finished day end only
 * when it lands. OnPointerPress starts PickUpCrystal, which sets `picked` as its first step so
 * later taps are ignored. Three timed legs follow, with a pause after the first, and then the
 * flags others wait on are changed before the win is started.
 */
#include "progression/CrystalObject.h"

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "engine/Animator.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/MascotBehavior.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::Mathf::Lerp;
using engine::Mathf::SmootherStep;
}  // namespace

void CrystalObject::OnFirstFrame() {
    engine::Transform& t = transform();
    // Child 1 exists only when there are at least two children. A shadow set in the template is
    // kept.
    if (!shadow && t.ChildCount() > 1) shadow = t.GetChild(1)->gameObject();
    const engine::Vec3 at = t.Position();
    engine::Trace::Event("crystal_drop", {{"x", at.x}, {"y", at.y}});
}

void CrystalObject::OnPointerPress() {
    if (picked || GameStatus::paused) return;  // a second tap on a flying crystal does nothing
    StartSequence(PickUpCrystal());
}

engine::Sequence CrystalObject::PickUpCrystal() {
    picked = true;
    engine::Trace::Event("crystal_pickup");
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && crystalPickup)
        board->PlaySFX(crystalPickup, 0, 1);
    if (Tutorial* tutorial = Tutorial::instance.Get(); tutorial != nullptr && tutorial->handCursor)
        tutorial->handCursor->gameObject().SetActive(false);  // the hand showed where to tap
    if (engine::GameObject* s = shadow.Get()) s->SetActive(false);
    engine::Transform& t = transform();
    // The depth is read once and reused, so the flight changes only x and y.
    const float z = t.Position().z;
    const engine::Vec2 start = t.Position().XY();
    auto place = [&](engine::Vec2 at, float scale) {
        t.SetPosition({at, z});
        t.SetLocalScale({scale, scale, 1});
    };
    // Adding the frame time makes this leg last one second. The clamp makes the last step exactly
    // 1, so the crystal ends right on its target and the loop stops.
    for (float u = 0; u < 1;) {
        u = engine::Mathf::Clamp01(u + engine::Time::DeltaTime());
        const float s = SmootherStep(u);
        place(Lerp(start, kCentre, s), Lerp(1, kLargeScale, s));
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds{kAdmireSeconds};
    for (float u = 0; u < 1;) {
        // Twice the frame time, so this leg takes half a second: frames of 0.1 s need 5 steps here
        // and 10 in the other legs.
        u = engine::Mathf::Clamp01(u + 2 * engine::Time::DeltaTime());
        const float s = SmootherStep(u);
        place(Lerp(kCentre, kBelowCentre, s), Lerp(kLargeScale, 1, s));
        co_await engine::NextFrame();
    }
    for (float u = 0; u < 1;) {
        u = engine::Mathf::Clamp01(u + engine::Time::DeltaTime());
        place(Lerp(kBelowCentre, MascotBehavior::insideCavePos, SmootherStep(u)), 1);
        co_await engine::NextFrame();
    }
    inCave = true;
    engine::Trace::Event("crystal_in_cave");
    Tutorial::waitForCrystal = false;
    // The day already won waits for the crystal; the level status's win ignores a day already over.
    if (GameStatus* status = GameStatus::instance.Get(); status != nullptr && status->levelComplete)
        status->StartSequence(status->Win());
}

}  // namespace kivalor
