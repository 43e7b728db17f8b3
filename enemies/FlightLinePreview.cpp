/*
 * Lets a preview missile fly, records its positions as the points of a line, then moves a colour
 * edge along them. Render empties the line first but leaves it as it stands when it ends or is cut
 * short, so wiping it is left to a call to Clear. Colour changes go through Paint, which also
 * stores the gradient.
 */
#include "enemies/FlightLinePreview.h"

#include "engine/Body2D.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace kivalor {

const engine::Color FlightLinePreview::kYellow{1, 0.92f, 0.016f, 1};
const engine::Color FlightLinePreview::kDarkRed{0.7f, 0, 0, 1};

void FlightLinePreview::Paint(engine::Handle<engine::LineRenderer> line, engine::Color first, float firstTime,
                              engine::Color second) {
    // Fixed mode gives a hard edge at firstTime instead of a blend; both alpha keys are 1, so the
    // line stays opaque.
    gradient = engine::Gradient({{first, firstTime}, {second, 1}}, {{1, 0}, {1, 1}}, engine::Gradient::Mode::Fixed);
    if (engine::LineRenderer* l = line.Get()) l->colorGradient = gradient;
}

engine::Sequence FlightLinePreview::Render(engine::Scene& scene, engine::Handle<engine::LineRenderer> line,
                                           const engine::Prefab& preview, engine::Vec3 from, engine::Vec2 velocity,
                                           float timeOfFlight, std::function<bool()> undisturbed) {
    engine::Handle<engine::GameObject> ghost;
    if (preview.Valid()) {
        engine::GameObject& p = scene.Instantiate(preview, from, 0);
        if (engine::Body2D* body = p.GetComponent<engine::Body2D>()) body->SetVelocity(velocity);
        scene.Destroy(p, timeOfFlight + kPreviewLinger);
        ghost = p;
    }
    Paint(line, kYellow, 0, kYellow);
    if (engine::LineRenderer* l = line.Get()) l->SetPositionCount(0);
    // The trace: one point per physics step, where the preview flies.
    for (float t = 0; t < timeOfFlight && undisturbed();) {
        engine::GameObject* p = ghost.Get();
        // With no valid prefab, or once the preview is destroyed, the trace ends here but the fill
        // still runs over the points recorded so far.
        if (p == nullptr) break;
        if (engine::LineRenderer* l = line.Get()) {
            l->SetPositionCount(l->PositionCount() + 1);
            l->SetPosition(l->PositionCount() - 1, p->transform().Position());
        }
        co_await engine::WaitPhysicsStep{};
        t += engine::Time::FixedDeltaTime();
    }
    // The fill: dark red from the thrower's end, a physics step's worth each frame.
    for (float t = 0; t <= timeOfFlight && undisturbed();) {
        // At t = 0.5 of a 2 second flight the edge sits at 0.25.
        Paint(line, kDarkRed, t / timeOfFlight, kYellow);
        co_await engine::NextFrame();
        t += engine::Time::FixedDeltaTime();
    }
}

void FlightLinePreview::Full(engine::Handle<engine::LineRenderer> line) { Paint(line, kDarkRed, 1, kDarkRed); }

void FlightLinePreview::Clear(engine::Handle<engine::LineRenderer> line) {
    // The stored gradient is reset even if the line is already gone.
    Paint(line, kYellow, 0, kYellow);
    if (engine::LineRenderer* l = line.Get()) l->SetPositionCount(0);
}

}  // namespace kivalor
