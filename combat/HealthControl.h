#pragma once
// The health of a combatant — an enemy, a dragon, the meat plant, the stone egg. Every hit in the
// game enters through TakeDamage: a raised magic shield takes it instead, a bard's song softens it,
// the life bar follows it, and the owner hears when to flinch and when to die.
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace kivalor {

class MagicShield;

class HealthControl : public engine::Copyable<HealthControl> {
public:
    static constexpr float kBuffedDamageFactor = 0.7f;
    // The hit reaction plays at most this often, so a stream of small hits (fire, lava) flinches once
    // a second while every hit still counts.
    static constexpr float kHitReactionInterval = 1.0f;

    // A routine of the owner, wired by its template. It gets the bearer's object and finds the owner
    // there, so a copy of a live combatant calls its own owner, never the original's.
    using Event = std::function<void(engine::GameObject& bearer)>;

    // ---- designer values ----
    float maxHealth = 100;
    // The small life bar over the bearer, scaled along x; followed only while showBar is on.
    engine::Handle<engine::GameObject> bar;
    bool showBar = false;
    bool hasShield = false;
    Event AnimateHit;
    Event CallDeathSequence;

    // ---- state ----
    float currentHealth = 100;
    bool isAlive = true;
    // Under a bard's song: hits take 70 %.
    bool hasBuff = false;
    // Game time of the last hit reaction.
    double animateHitTimer = 0;
    // The boss's health, mirrored on the boss's bar.
    bool bossLife = false;

    // The combatant is numbered for the run's reports as it comes into the scene (CombatantIds).
    void OnCreate() override;
    void OnFirstFrame() override;

    // The only way to hurt a combatant. Damage over time comes as a rate times the frame step.
    void TakeDamage(float damage);
    // Sets both the full and the current health (crystal upgrades double a dragon's this way).
    void SetMax(float value);
    float GetMax() const { return maxHealth; }
    float GetCurrent() const { return currentHealth; }
    // Looks for a magic shield on the bearer or below it and remembers it.
    void GetShield();
    MagicShield* Shield() const { return magicShield.Get(); }

private:
    void LowerHealth(float damage);
    // The trace's "hit": the health lost and what is left.
    void ReportHit(float lost) const;
    void ShowHealth();

    engine::Handle<MagicShield> magicShield;
};

}  // namespace kivalor
