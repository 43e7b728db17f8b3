#pragma once
// Heavy blows shake the picture: the camera rig jumps around its rest position, the picture zooms
// in a little with each jump, and for most blows the game drops to quarter speed while it lasts.
// Any part of the game asks for a shake through CameraShake::instance.
//
// Each jump is held two frames and the countdown runs four times as fast as game time, so a slow
// shake lasts about `duration` real seconds and a shake without slow motion a quarter of that in
// game time. Shakes overlap freely: the first to end puts the rig, the zoom and the time scale back.
// The time scale is never written while the game is paused. With reduced motion (GameSettings) the
// rig and the zoom hold still, while the slow motion keeps its timing.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec3.h"

namespace kivalor {

class CameraShake : public engine::Component {
public:
    static constexpr float kRestSize = engine::Camera::kRestSize;
    static constexpr float kSlowMotion = 0.25f;

    static inline engine::Handle<CameraShake> instance;

    engine::Handle<engine::Camera> mainCamera;
    engine::Vec3 originalPos;  // the rig's rest position, taken at its first frame

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    // Starts a shake and returns at once.
    void Shake(float duration, float str, float delay, bool slow);

private:
    engine::Sequence CamShake(float duration, float str, float delay, bool slow);
};

}  // namespace kivalor
