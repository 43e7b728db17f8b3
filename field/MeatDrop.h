#pragma once
// A piece of meat a fallen enemy leaves on the field: it fades in where the enemy fell and waits
// (there is no timeout) until the player taps it; then it flies to the meat counter and adds 25.
// Drops live in the meat counter's pool and are reused once collected.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kivalor {

class MeatDrop : public engine::Component {
public:
    static constexpr int kMeatValue = 25;
    // Where the meat counter stands, in world units: picked meat flies there.
    static constexpr engine::Vec2 kCounterPos{2, 6.53f};
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kLandingTilt = -40;

    // ---- template values ----
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> mainRect;
    engine::Handle<engine::RectTransform> meatRect;
    engine::Handle<engine::Image> meatImage;
    engine::Handle<engine::Image> shadowImage;

    // ---- state ----
    // Tapped; stays set until the drop is reused.
    bool picked = false;
    // Collected and back in the pool.
    bool free = false;

    // Places and shows the drop where an enemy fell.
    void Set(engine::Camera* camera, engine::Vec2 pos);
    // The player's tap or click.
    void Pick();
    bool IsFree() const { return free; }
    engine::Vec3 GetWorldPos() const;

    void OnPointerPress() override;

private:
    engine::Sequence FadeIn();
    engine::Sequence PickMeat();
};

}  // namespace kivalor
