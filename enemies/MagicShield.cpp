/*
 * Keeps a shield's health and shows it through a particle bubble. HitShield sends damage to
 * ApplyHit, either within a ShieldHit sequence that adds the flash or directly when no sequence
 * can run. A hit that uses up the health hides the bubble and clears isOn, and ResetShield undoes
 * both.
 */
#include "enemies/MagicShield.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace kivalor {

void MagicShield::OnFirstFrame() {
    if (engine::ParticleSystem* bubble = shield.Get()) originalColor = bubble->startColor;
    shieldHealth = maxHealth;
    isOn = true;
}

void MagicShield::HitShield(float damage) {
    if (IsActiveAndEnabled()) {
        StartSequence(ShieldHit(damage));
    } else {
        // No sequence can run on a sleeping shield; the hit still counts, without the flash.
        ApplyHit(damage);
    }
}

bool MagicShield::ApplyHit(float damage) {
    shieldHealth -= damage;
    engine::ParticleSystem* bubble = shield.Get();
    if (shieldHealth > 0) {
        if (bubble != nullptr) {
            // Half the width is fixed and half follows the health: with 100 of 200 left it is 0.5
            // * 0.25 / 2 + 0.125 = 0.1875.
            bubble->transform().SetLocalScale(
                {shieldHealth / maxHealth * kFullScale / 2 + kFullScale / 2, kFullScale, 1});
        }
        return false;
    }
    if (bubble != nullptr) bubble->gameObject().SetActive(false);
    if (engine::ParticleSystem* burst = shieldBurst.Get()) burst->Play();
    isOn = false;
    return true;
}

engine::Sequence MagicShield::ShieldHit(float damage) {
    if (ApplyHit(damage)) {
        co_await engine::NextFrame();
        co_return;
    }
    SetBubbleColor(engine::Color::White());
    co_await engine::WaitSeconds{kFlashSeconds};
    // Goes back to the colour recorded on the first frame, so overlapping flashes can't take white
    // for the normal colour.
    SetBubbleColor(originalColor);
    co_await engine::NextFrame();
}

void MagicShield::ResetShield() {
    shieldHealth = maxHealth;
    if (engine::ParticleSystem* bubble = shield.Get()) {
        bubble->transform().SetLocalScale({kFullScale, kFullScale, 1});
        bubble->startColor = originalColor;
        bubble->gameObject().SetActive(true);
    }
    isOn = true;
}

// NOLINTNEXTLINE(readability-make-member-function-const): recolours its own bubble
void MagicShield::SetBubbleColor(const engine::MinMaxColor& color) {
    if (engine::ParticleSystem* bubble = shield.Get()) bubble->startColor = color;
}

}  // namespace kivalor
