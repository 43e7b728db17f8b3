#pragma once
// The Topaz, the large dragon that stands on two squares (its own and the one to its left) and fights
// by sneezing lightning. On a fixed rhythm, enemies or not, it gives a few small pre-sneezes and then
// a big sneeze whose bolt strikes every enemy ahead of it in its lane; whoever touches it gets a heavy
// headbutt. A red crystal spreads the bolt over the lanes above and below at less damage each, a blue
// one drops the pre-sneezes for a big sneeze every 3 s, a green one doubles its health.
#include <string_view>
#include <vector>

#include "dragons/Lightning.h"
#include "engine/AudioClip.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"
#include "field/Defender.h"
#include "field/Egg.h"

namespace kivalor {

class HealthControl;

class Defender_Topaz : public engine::Copyable<Defender_Topaz, Defender> {
public:
    static constexpr int kMyDefenderType = Egg::Topaz;
    static constexpr float kLightningDamage = 300;
    static constexpr float kRedCrystalLightningDamage = 200;
    static constexpr float kHeadbuttDamage = 300;
    static constexpr float kHeadbuttSeconds = 3;
    static constexpr float kBlueCrystalInterval = 3;
    static constexpr float kOwnVoiceAttenuation = 0.3f;  // its sneezes in battle; the cut-scene's are full

    // Shared by every Topaz: the day's colour (-1 none, 0 red, 1 blue, 2 green), the bolt's damage to
    // each enemy struck, and a headbutt's.
    static inline int crystalUpgd = -1;
    static inline float lgtDamage = kLightningDamage;
    static inline float headbuttDamage = kHeadbuttDamage;

    // ---- template values ----
    int preSneezeCount = 2;
    float shortInterval = 1;
    float longInterval = 4;
    engine::Handle<Lightning> lightning;
    // Its sounds, from the sound board when it first stands.
    engine::AudioClipRef headbuttSound;
    std::vector<engine::AudioClipRef> preSneezeSFX;
    engine::AudioClipRef longSneeze;
    engine::AudioClipRef sneezeAtk;

    // ---- state ----
    engine::Handle<HealthControl> headbuttTarget;
    float sneezeTimer = 0;    // seconds to the next sneeze
    float sneezeCounter = 0;  // pre-sneezes left before the big one

    Defender_Topaz() { myDefenderType = kMyDefenderType; }

    void OnUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnAnimationEvent(std::string_view eventName) override;

    void SetUp() override;
    // The sneeze clock, each frame it stands idle.
    void CheckForAttack() override;
    void SetCrystalUpgrade() override;
    // A colour index on the Topaz; anything but 0, 1, 2 leaves it as it was.
    void ApplyCrystalUpgrade(int colourIndex);
    engine::Sequence MoveToPos(engine::Vec3 destPos) override;
    // A sneeze's animation has ended.
    void AnimationAttackEvent_1() override;
    // The big sneeze's release: the bolt, and the rhythm starts again.
    void AnimationAttackEvent_2() override;
    void AnimationPlayAttackVoice() override;
    void SetSpawningSound() override;
    void ShowOccupiedSquare(engine::Color color) override;
    void HideOccupiedSquare() override;
    void AnimateHit() override;

    // The headbutt's impact frame.
    void HeadbuttAnimationCallDamage();
    // The new-defender scene's cues: a sneeze on demand, outside the rhythm.
    void NewDefenderPreSneeze();
    void NewDefenderBigSneeze();

private:
    engine::Sequence Headbutt();
    void PlaySneezeVoice(const engine::AudioClipRef& clip, float attenuation) const;
    const engine::AudioClipRef& RandomPreSneeze() const;
    void TraceSneeze(const char* kind) const;
};

}  // namespace kivalor
