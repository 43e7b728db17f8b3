#include "combat/HealthControl.h"

#include <cmath>
#include <string>

#include "combat/Boss.h"
#include "combat/CombatantIds.h"
#include "enemies/MagicShield.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"

namespace kivalor {

void HealthControl::OnCreate() { CombatantIds::Of(gameObject()); }

void HealthControl::OnFirstFrame() {
    // Fills up from maxHealth, so setting maxHealth alone is enough before the first frame.
    currentHealth = maxHealth;
    GetShield();
    bossLife = GetComponent<Boss>() != nullptr;
}

void HealthControl::GetShield() {
    if (MagicShield* found = GetComponentInChildren<MagicShield>()) {
        magicShield = found;
        hasShield = true;
    }
}

void HealthControl::TakeDamage(float damage) {
    if (!isAlive) return;
    if (!std::isfinite(damage) || damage < 0) {
        // A negative hit would heal and a NaN would make the bearer unkillable: refuse both.
        engine::Log::Warning(Name() + " was sent a hit of " + std::to_string(damage) + ", ignored");
        return;
    }
    MagicShield* shield = magicShield.Get();
    if (hasShield && shield != nullptr && shield->isOn) {
        // The shield takes the whole hit, cut to a whole number; nothing of it reaches the bearer.
        shield->HitShield(std::trunc(damage));
        return;
    }
    LowerHealth(damage);
}

void HealthControl::LowerHealth(float damage) {
    if (hasBuff) damage *= kBuffedDamageFactor;
    const float before = currentHealth;
    currentHealth -= damage;
    if (currentHealth <= 0) currentHealth = 0;
    ReportHit(before - currentHealth);
    if (currentHealth <= 0) {
        isAlive = false;
        if (CallDeathSequence) CallDeathSequence(gameObject());
    } else if (engine::Time::GameTime() - animateHitTimer >= kHitReactionInterval) {
        animateHitTimer = engine::Time::GameTime();
        if (AnimateHit) AnimateHit(gameObject());
    }
    ShowHealth();
}

void HealthControl::ReportHit(float lost) const {
    // A blow larger than what was left counts what was left, so a combatant's hits add up to the
    // health it lost.
    if (lost <= 0 || !engine::Trace::Enabled()) return;
    engine::Trace::Event("hit", {{"id", CombatantIds::Of(gameObject())}, {"amount", lost}, {"health", currentHealth}});
}

void HealthControl::SetMax(float value) {
    if (!std::isfinite(value) || value <= 0) {
        engine::Log::Warning(Name() + ": a full health of " + std::to_string(value) + " was refused");
        return;
    }
    maxHealth = value;
    currentHealth = value;
    ShowHealth();
}

void HealthControl::ShowHealth() {  // NOLINT(readability-make-member-function-const): its own bar
    // A bearer with no full health shows an empty bar instead of dividing by zero.
    float part = maxHealth > 0 ? currentHealth / maxHealth : 0;
    if (showBar) {
        if (engine::GameObject* b = bar.Get()) b->transform().SetLocalScale({part, 1, 1});
    }
    if (bossLife) {
        Boss* boss = Boss::instance.Get();
        if (engine::Slider* slider = boss != nullptr ? boss->bossLifeBar.Get() : nullptr) slider->SetValue(part);
    }
}

}  // namespace kivalor
