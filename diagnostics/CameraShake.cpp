#include "diagnostics/CameraShake.h"

#include "battle/GameStatus.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "progression/GameSettings.h"

namespace kivalor {

void CameraShake::OnFirstFrame() {
    mainCamera = engine::Camera::Main();
    originalPos = transform().Position();
}

void CameraShake::Shake(float duration, float str, float delay, bool slow) {
    StartSequence(CamShake(duration, str, delay, slow));
}

engine::Sequence CameraShake::CamShake(float duration, float str, float delay, bool slow) {
    using engine::Time;
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (slow && !GameStatus::paused) Time::SetTimeScale(kSlowMotion);
    engine::Trace::Event("shake", {{"seconds", duration}, {"slow", slow}, {"still", GameSettings::ReducedMotion()}});
    while (duration > 0) {
        // Each jump is drawn from the game's chance even when the picture holds still, so a day
        // plays the same with reduced motion on or off.
        engine::Vec3 offset = engine::Random::InsideUnitSphere() * str;
        if (!GameSettings::ReducedMotion()) {
            transform().SetPosition(originalPos + offset);
            if (mainCamera) mainCamera->orthographicSize = kRestSize - offset.Length();
        }
        co_await engine::NextFrame();
        duration -= 4 * Time::DeltaTime();
        co_await engine::NextFrame();
        duration -= 4 * Time::DeltaTime();
        if (duration <= 0) {
            duration = 0;
            transform().SetPosition(originalPos);
            if (mainCamera) mainCamera->orthographicSize = kRestSize;
            // A shake without slow motion leaves the time scale alone, even when it ends.
            if (slow && !GameStatus::paused) Time::SetTimeScale(1);
        }
    }
}

}  // namespace kivalor
