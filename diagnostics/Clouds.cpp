/*
 * Drifts a cloud sideways and wraps it at the edges of the sky. MeasureSky has to succeed before
 * the range means anything, so OnUpdate retries it each frame until a camera exists, then gives
 * the cloud its random start. The range is measured once and not updated if the view changes
 * later.
 */
#include "diagnostics/Clouds.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace kivalor {

void Clouds::OnFirstFrame() {
    if (!MeasureSky()) return;
    transform().SetPosition({engine::Random::Range(xMin, xMax), engine::Random::Range(yMin, yMax), 0});
}

void Clouds::OnUpdate() {
    if (!measured) {
        if (!MeasureSky()) return;
        MoveTo(engine::Random::Range(xMin, xMax));
    }
    engine::Vec3 at = transform().Position();
    // A negative sort reverses the drift, which is why both edges are tested below.
    at.x += engine::Time::DeltaTime() * speed / static_cast<float>(sort);
    transform().SetPosition(at);
    // Strict comparisons let a cloud just placed on an edge stay there instead of wrapping
    // straight back.
    if (at.x < xMin)
        MoveTo(xMax);
    else if (at.x > xMax)
        MoveTo(xMin);  // a cloud set to drift the other way wraps round too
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

void Clouds::MoveTo(float x) { transform().SetPosition({x, engine::Random::Range(yMin, yMax), 0}); }

}  // namespace kivalor
