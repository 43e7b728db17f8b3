/*
 * Lights a patch of fire for a fixed time and drains health from what stays inside it. Light
 * switches on the collider, flames, scorch and sound and starts Burn, which waits and undoes them;
 * in between, OnTriggerStay deals the damage. The burning flag ties these together and also keeps
 * a second Light from starting another timer.
 */
#include "enemies/BurningGround.h"

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "combat/HealthControl.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"

namespace kivalor {

void BurningGround::Light() {
    if (burning) return;
    burning = true;
    if (engine::Collider* c = fireCollider.Get()) c->SetEnabled(true);
    if (engine::ParticleSystem* fx = fire.Get()) fx->Play();
    if (engine::GameObject* patch = scorch.Get()) patch->SetActive(true);
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && crackle) {
        crackleId = board->PlaySFXAndGetID(crackle, 0, true);
    }
    Report();
    StartSequence(Burn());
}

engine::Sequence BurningGround::Burn() {
    co_await engine::WaitSeconds{kBurnTime};
    burning = false;
    if (engine::Collider* c = fireCollider.Get()) c->SetEnabled(false);
    if (engine::ParticleSystem* fx = fire.Get()) fx->Stop();
    if (engine::GameObject* patch = scorch.Get()) patch->SetActive(false);
    if (SoundBoard* board = SoundBoard::instance.Get()) board->StopSFX(crackleId);
    crackleId = -1;
    Report();
}

// With the fire at y 2, something at 1.9 burns and something at 1.7 does not; there is no upper
// limit.
bool BurningGround::Reaches(float y, float fireY) { return y >= fireY - kBelowFeet; }

void BurningGround::OnTriggerStay(engine::Collider& other) {
    if (!burning || GameStatus::gameOver) return;
    if (!Reaches(other.transform().Position().y, transform().Position().y)) return;
    HealthControl* health = other.transform().Root().gameObject().GetComponentInParent<HealthControl>();
    // Scaled by the frame time: 100 a second takes 2 from health in a 0.02 second frame.
    if (health != nullptr && health->isAlive) health->TakeDamage(fireDamage * engine::Time::DeltaTime());
}

void BurningGround::Report() {
    const engine::Vec3 at = transform().Position();
    engine::Trace::Event("burning_ground", {{"x", at.x}, {"y", at.y}, {"on", burning}});
}

}  // namespace kivalor
