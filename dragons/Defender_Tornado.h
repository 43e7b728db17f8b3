#pragma once
// The Tornado holds the army back with wind. While enemies stand in front of it in its lane it
// flaps its wings: each frame every enemy in the wind is blown (the Wind status: a walker is slowed
// to 0.4 of its speed, a standing one drifts back), and with a red crystal the wind also hurts.
// Flapping spends stamina; at none it is tired and cannot flap again until it has rested full.
// Enemies that reach it are bitten. A raised magic shield shelters its owner and those behind it.
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "field/Defender.h"

namespace kivalor {

class Enemy;

class Defender_Tornado : public engine::Copyable<Defender_Tornado, Defender> {
public:
    static constexpr int kMyDefenderType = 4;
    // The wind reaches from this far in front of the dragon to the field's far end.
    static constexpr float kZoneFront = 0.4f;
    static constexpr float kZoneEnd = 9.5f;
    // A raised shield shelters what stands from this far before it on.
    static constexpr float kShelterMargin = 0.6f;
    static constexpr float kRedWindDamage = 50;  // a second
    static constexpr float kBiteDamage = 250;
    static constexpr float kBiteSeconds = 1.75f;
    static constexpr float kBiteFXSeconds = 0.5f;
    static constexpr float kRecovery = 2;      // stamina a second while resting
    static constexpr float kBlueRecovery = 4;  // with the blue crystal
    static constexpr float kWindFadeSeconds = 2;
    static constexpr float kDefaultStamina = 4;

    // Shared by every Tornado: the crystal colour paired with the kind (-1 none).
    static inline int crystalUpgd = -1;

    // ---- template values ----
    float maxStamina = kDefaultStamina;                 // seconds of wind when rested
    engine::Handle<engine::GameObject> staminaBarFill;  // its parent is the whole bar
    engine::Handle<engine::GameObject> windParticles;   // each bout's wind is a copy of it
    engine::Handle<engine::AudioSource> myAudioSource;  // the bout's wind
    engine::Prefab biteFXPrefab;
    engine::Handle<engine::GameObject> crystalWind;  // the red crystal's extra gust

    // ---- state ----
    engine::Handle<engine::GameObject> bitePoint;
    engine::Handle<engine::ParticleSystem> activeWind;
    float currentStamina = kDefaultStamina;
    std::vector<engine::Handle<Enemy>> affectedEnemies;
    bool windIsOn = false;
    engine::Handle<HealthControl> biteTarget;
    bool biteCooldown = false;

    Defender_Tornado() { myDefenderType = kMyDefenderType; }

    bool Tired() const;
    bool Blowing() const { return isAttacking; }

    void OnUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    void AnimationPlayAttackVoice() override;
    // The flapping releases the wind.
    void AnimationAttackEvent_1() override;
    // The bite lands.
    void AnimationAttackEvent_2() override;
    void SetSpawningSound() override;
    void CheckForAttack() override;
    void SetUp() override;
    void SetCrystalUpgrade() override;
    void WinSequence() override;

    void RecoverStamina();
    void UpdateStaminaBar() const;
    void GetAffectedEnemies();
    // A crystal colour on the Tornado: 0 red (the wind hurts), 1 blue (twice the stamina, resting
    // twice as fast), 2 green (its cheaper egg is the button's); anything else does nothing.
    void ApplyCrystalUpgrade(int colourIndex);

private:
    engine::Sequence AttackToDeath();
    engine::Sequence BiteAnimation(engine::Handle<engine::GameObject> bitten);
    void BlowAffectedEnemies(float step);
    void SetTired(bool tired);
    void ShowStaminaBar(bool shown) const;
    void TraceWind(bool on) const;
};

}  // namespace kivalor
