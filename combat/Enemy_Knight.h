#pragma once
// The foot soldier of the human army, in four ranks that differ in their numbers, their sounds and
// one ability: the paladin smashes the ground and sends three shock waves rolling at the dragons.
// The first knight and the first paladin a player meets open their notebook pages.
#include <string_view>

#include "combat/Enemy.h"
#include "engine/AudioClip.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"

namespace kivalor {

class Enemy_Knight : public engine::Copyable<Enemy_Knight, Enemy> {
public:
    // No value 0: a template left at 0 walks and fights but never shouts or cries.
    enum class KnightType { Soldier = 1, Heavy = 2, Knight = 3, Paladin = 4 };

    static constexpr int kShockWaves = 3;
    static constexpr float kShockWaveGap = 0.2f;  // game seconds between two waves
    static constexpr float kShockWaveLife = 0.3f;
    static constexpr float kShockShakeSeconds = 0.2f;
    static constexpr float kShockShakeStrength = 0.1f;
    // Notebook pages: a knight opens up to kKnightPage, a paladin up to kPaladinPage.
    static constexpr int kKnightPage = 6;
    static constexpr int kPaladinPage = 11;

    // ---- designer values ----
    KnightType type = KnightType::Soldier;
    // One shock wave (paladins): a short-lived trigger whose tag contains "Shockwave".
    engine::Prefab paladinShockWave;
    engine::AudioClipRef shockWaveSound;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAnimationEvent(std::string_view eventName) override;
    void PlayRandomShout() override;
    void PlayRandomDeath() override;

    // Called by the attack animation at its marked frame.
    void PlayAttackSound() const;
    // Called by the paladin's attack animation at its marked frame: the three shock waves.
    void PaladinAttack();

private:
    engine::Sequence PaladinShockwave();
    void PlayRankClip(bool death) const;
};

}  // namespace kivalor
