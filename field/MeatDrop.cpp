/*
 * Each drop cycles through sequences: Set resets the flags and pictures and starts the fade-in, a
 * press starts the flight, and the end of the flight pays the meat and sets free.
 * PointManager::CreateMeatDrop looks for that flag before it passes the same object to Set again.
 * The handles are asked anew after each wait, because what they point to may be gone by the next
 * frame.
 */
#include "field/MeatDrop.h"

#include "audio/SoundBoard.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "field/FieldGeometry.h"
#include "field/PointManager.h"

namespace kivalor {

using engine::Vec2;
using engine::Vec3;

void MeatDrop::Set(engine::Camera* camera, Vec2 pos) {
    StopAllSequences();  // a reused drop may still be finishing its last fade
    picked = false;
    free = false;
    if (engine::Canvas* c = canvas.Get()) {
        c->worldCamera = camera;
        c->sortingOrder = FieldGeometry::MeatDropOrder(pos.y);
    }
    if (engine::Image* image = meatImage.Get()) image->SetEnabled(true);
    if (engine::RectTransform* meat = meatRect.Get()) {
        meat->SetWorldPosition({pos.x + 0.2f, pos.y - 0.3f, 0});
        meat->transform().SetLocalRotationZ(kLandingTilt);
    }
    if (engine::Image* shadow = shadowImage.Get()) shadow->gameObject().SetActive(true);
    StartSequence(FadeIn());
}

engine::Sequence MeatDrop::FadeIn() {  // NOLINT(readability-make-member-function-const): its picture
    float alpha = 0;
    // The fade lasts about a second and does not block Pick, so a quick tap has the fade and the
    // half-second flight running side by side.
    while (alpha < 1) {
        if (engine::Image* image = meatImage.Get()) image->color = {1, 1, 1, alpha};
        co_await engine::NextFrame();
        alpha += engine::Time::DeltaTime();
    }
    // The loop ends without drawing the step that reaches 1, so full opacity is set here.
    if (engine::Image* image = meatImage.Get()) image->color = engine::Color::White();
}

void MeatDrop::OnPointerPress() { Pick(); }

void MeatDrop::Pick() {
    if (picked || free) return;  // a drop gives its meat once
    StartSequence(PickMeat());
}

engine::Sequence MeatDrop::PickMeat() {
    picked = true;
    if (engine::Image* shadow = shadowImage.Get()) shadow->gameObject().SetActive(false);
    engine::RectTransform* meat = meatRect.Get();
    const Vec2 start = meat != nullptr ? meat->WorldPosition().XY() : kCounterPos;
    for (float t = 0; t < 1;) {
        if ((meat = meatRect.Get()) != nullptr) {
            meat->SetWorldPosition(Vec3{engine::Mathf::Lerp(start, kCounterPos, engine::Mathf::SmootherStep(t)), 0});
            // The tilt turns from -40 towards 5 degrees; halfway, at t = 0.5, it is -17.5.
            meat->transform().SetLocalRotationZ(kLandingTilt + 45 * t);
        }
        co_await engine::NextFrame();
        // Dividing by the flight time lets t run from 0 to 1: a frame of 0.02 s adds 0.04.
        t += engine::Time::DeltaTime() / kFlightSeconds;
    }
    // Hidden by its picture, not its object: this drop's own component lives there.
    if (engine::Image* image = meatImage.Get()) image->SetEnabled(false);
    if (PointManager* points = PointManager::instance.Get()) points->AddPoints(kMeatValue);
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->meatPluck, 0, 1);
    free = true;
}

Vec3 MeatDrop::GetWorldPos() const {
    if (engine::RectTransform* meat = meatRect.Get()) return meat->WorldPosition();
    return transform().Position();
}

}  // namespace kivalor
