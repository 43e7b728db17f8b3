#include "diagnostics/Clouds.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "progression/GameSettings.h"

namespace kivalor {

void Clouds::OnFirstFrame() {
    if (!MeasureSky()) return;
    drift = {engine::Random::Range(xMin, xMax), engine::Random::Range(yMin, yMax), 0};
    Show(true);
}

void Clouds::OnUpdate() {
    if (!measured) {
        if (!MeasureSky()) return;
        MoveTo(engine::Random::Range(xMin, xMax));
        Show(true);
    }
    if (!GameSettings::ReducedMotion()) drift = transform().Position();  // where it is drawn is where it is
    drift.x += engine::Time::DeltaTime() * speed / static_cast<float>(sort);
    if (drift.x < xMin)
        MoveTo(xMax);
    else if (drift.x > xMax)
        MoveTo(xMin);  // a cloud set to drift the other way wraps round too
    Show(false);
}

// With reduced motion the cloud stays where it was first shown, while its drift goes on unseen: its
// new heights come from the game's chance at the same moments, so the day plays the same either way.
void Clouds::Show(bool first) {
    if (first || !GameSettings::ReducedMotion()) transform().SetPosition(drift);
}

bool Clouds::MeasureSky() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        if (!warned) {
            engine::Log::Warning("Clouds '" + gameObject().Name() +
                                 "': no camera to take the sky's edges from; the cloud waits for one");
            warned = true;
        }
        return false;
    }
    float w = 0;
    float h = 0;
    sort = 1;
    if (const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
        sort = sprite->sortingOrder != 0 ? sprite->sortingOrder : 1;
        engine::Rect box = sprite->Bounds();
        w = box.width;
        h = box.height;
    } else if (!warned) {
        engine::Log::Warning("Clouds '" + gameObject().Name() + "': no sprite on the object; it drifts as a point");
        warned = true;
    }
    engine::Rect view = camera->WorldView();
    // Half the width is added outside the view so the wrap happens out of sight: a view from -8 to
    // 8 and a cloud 2 wide give -9 to 9.
    xMin = view.x - w / 2;
    xMax = view.x + view.width + w / 2;
    yMin = skyFloor + h / 2;
    // A cloud taller than the sky left above the floor sits at the floor rather than outside its range.
    yMax = std::max(yMin, view.y + view.height - h / 2);
    measured = true;
    return true;
}

void Clouds::MoveTo(float x) { drift = {x, engine::Random::Range(yMin, yMax), 0}; }

}  // namespace kivalor
