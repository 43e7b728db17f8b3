#pragma once
// The meat plant, the player's economy: laid on a square by the mascot like an egg, it grows a piece
// of meat at a fixed interval, and a tap picks it for the meat counter. It does not fight, but the
// soldiers batter it like a dragon; when it dies it bursts into a poison cloud that kills the
// soldiers it reaches in its lane (in every lane with the red crystal).
#include <string_view>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/SortingGroup.h"

namespace kivalor {

class HealthControl;
class PointManager;

class MeatPlant : public engine::Component {
public:
    static constexpr int myDefenderType = 0;
    static constexpr float kSpellDamage = 100;
    static constexpr float kBodyRemovalDelay = 3;
    static constexpr float kGreenCrystalHealth = 1000;
    static constexpr float kRedGrowthFactor = 1.5f;
    static constexpr float kBlueGrowthFactor = 0.6f;

    // Colour applied to plants: -1 none, 0 red, 1 blue, 2 green.
    static inline int crystalUpgd = -1;

    // ---- template values ----
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SortingGroup> sortingGroup;
    engine::Handle<engine::ParticleSystem> poisonExplosion;
    engine::Handle<engine::ParticleSystem> poisonExplosionUpgrade;
    engine::Handle<engine::ParticleSystem> greenCrystalHit;
    engine::Handle<engine::GameObject> healthBarHolder;
    float growthTime = 10;
    int pointsPerMeat = 25;

    // ---- state ----
    engine::Handle<PointManager> pointManager;
    float timer = 0;
    bool hasMeat = false;
    bool isDead = false;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPointerPress() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnParticleHit(engine::GameObject& particleObject) override;
    void OnAnimationEvent(std::string_view eventName) override;

    // The player's tap: picks a ripe piece of meat.
    void Pick();
    void AnimateHit();
    void DeathSequence();
    // Called by the growth and pick animations.
    void PlayPop();
    void PlayPluck();
    // A crystal colour on the plant: 0 red (slower meat, poison in every lane), 1 blue (faster meat),
    // 2 green (1000 health with its bar shown); anything else does nothing.
    void ApplyCrystalUpgrade(int colourIndex);

    static void WireHealth(HealthControl& health);

private:
    void SpellHit(const engine::GameObject& source);
};

}  // namespace kivalor
