#pragma once
// A bubble of magic an enemy can carry (the wizards do): while it is up it takes every hit aimed at
// its owner, flashing white and narrowing as its own health drops, and when that runs out it bursts
// and stays down until its owner restores it.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSettings.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"

namespace kivalor {

class MagicShield : public engine::Copyable<MagicShield> {
public:
    static constexpr float kFlashSeconds = 0.2f;
    // The bubble's scale when full; its width narrows towards half of it as the shield weakens.
    static constexpr float kFullScale = 0.25f;

    // ---- designer values ----
    // The bubble: its object shows while the shield is up; its start colour and width show its state.
    engine::Handle<engine::ParticleSystem> shield;
    // Played once when the shield breaks.
    engine::Handle<engine::ParticleSystem> shieldBurst;
    float maxHealth = 200;

    // ---- state ----
    bool isOn = false;
    float shieldHealth = 0;
    engine::MinMaxColor originalColor;

    void OnFirstFrame() override;

    // One hit on the shield (its owner's health sends it the whole hit, cut to a whole number).
    engine::Sequence ShieldHit(float damage);
    // Starts ShieldHit with the damage.
    void HitShield(float damage);
    // A full shield at once (the wizard's reappearance after a teleport).
    void ResetShield();

private:
    // Lowers the shield's health and shows it; true when this hit broke it.
    bool ApplyHit(float damage);
    void SetBubbleColor(const engine::MinMaxColor& color);
};

}  // namespace kivalor
