#pragma once
// The aim line a thrower shows before it lets go: an invisible copy of its missile flies ahead on
// the same launch, and a yellow line records where it goes, one point per physics step; then the
// line fills with dark red from the thrower towards the target, one physics step's worth a frame.
// The archer shows it before every arrow, a chemist before its bomb where its template asks. The
// line and the preview missile are the thrower's; this only draws with them.
#include <functional>

#include "engine/Color.h"
#include "engine/Gradient.h"
#include "engine/Handle.h"
#include "engine/LineRenderer.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class FlightLinePreview {
public:
    static constexpr float kPreviewLinger = 0.1f;  // the preview missile outlives its flight by this
    static const engine::Color kYellow;
    static const engine::Color kDarkRed;

    // Flies the preview from `from` at `velocity` and draws the trace, then the fill, for
    // `timeOfFlight` seconds; both stop early once `undisturbed` turns false.
    engine::Sequence Render(engine::Scene& scene, engine::Handle<engine::LineRenderer> line,
                            const engine::Prefab& preview, engine::Vec3 from, engine::Vec2 velocity,
                            float timeOfFlight, std::function<bool()> undisturbed);
    // The whole line dark red: the throw is about to go.
    void Full(engine::Handle<engine::LineRenderer> line);
    // The line emptied and yellow again.
    void Clear(engine::Handle<engine::LineRenderer> line);

    const engine::Gradient& CurrentGradient() const { return gradient; }

private:
    void Paint(engine::Handle<engine::LineRenderer> line, engine::Color first, float firstTime, engine::Color second);

    engine::Gradient gradient;
};

}  // namespace kivalor
