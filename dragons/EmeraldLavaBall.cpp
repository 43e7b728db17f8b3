/*
 * Flies one ball in a straight line to a fixed point and bursts it there, with sound and camera
 * shake but no damage dealt here. ShootAtTarget sets the course, OnUpdate advances it, and Explode
 * ends the flight and schedules the removal.
 */
#include "dragons/EmeraldLavaBall.h"

#include "audio/SoundBoard.h"
#include "diagnostics/CameraShake.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace kivalor {

void EmeraldLavaBall::ShootAtTarget(engine::Vec2 target) {
    if (launchFX.Valid()) {
        engine::GameObject& fx = gameObject().GetScene().Instantiate(launchFX, transform().Position());
        for (auto* p : fx.GetComponentsInChildren<engine::ParticleSystem>(true)) p->Play(false);
        launched = &fx;
    }
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->lavaSpit, 0, 1);
    start = transform().Position().XY();
    targetPos = target;
    t = 0;
    exploded = false;
    // A ball spat at its own position (or one with no speed) bursts at once rather than dividing
    // by a zero flight time.
    float distance = engine::Vec2::Distance(targetPos, start);
    // Fixes the pace for the whole flight: 9 units at speed 6 take 1.5 s, so each second adds two
    // thirds to t.
    flightTime = speed > 0 ? distance / speed : 0;
    flying = true;
    if (flightTime <= 0) Explode();
}

void EmeraldLavaBall::OnUpdate() {
    if (!flying) return;
    // The flight time is above zero here, since ShootAtTarget bursts the ball at once otherwise
    // and flying is then false.
    t += engine::Time::DeltaTime() / flightTime;
    if (t > 1) t = 1;
    transform().SetPosition({engine::Mathf::Lerp(start, targetPos, t), 0});
    if (t >= 1) Explode();
}

void EmeraldLavaBall::Explode() {
    flying = false;
    exploded = true;
    transform().SetPosition({targetPos, 0});
    if (engine::ParticleSystem* ball = lavaBall.Get()) ball->Stop(true);
    if (engine::ParticleSystem* burst = explosion.Get()) burst->Play();
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->lavaBurst, 0, 1);
    if (CameraShake* shake = CameraShake::instance.Get()) shake->Shake(kShakeSeconds, kShakeStrength, 0, true);
    // The delay gives the burst and the launch effect time to play out.
    if (engine::GameObject* fx = launched.Get()) engine::GameObject::Destroy(*fx, kRemovalDelay);
    engine::GameObject::Destroy(gameObject(), kRemovalDelay);
}

}  // namespace kivalor
