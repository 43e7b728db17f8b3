#pragma once
// The wizards of the human army, red (fire), blue (ice) and green (lightning): one body in three
// colours. A wizard never stops to fight: it walks on through the dragons and, whenever its spell is
// ready and a dragon stands on the field, chooses where to cast, raises its staff and lets the spell
// go there. Every hit it takes makes it vanish and, a few seconds later, reappear at the right of the
// field on the lane with the fewest dragons, its magic shield whole again. On the day of its colour's
// award a dying wizard leaves a crystal for the player to pick up.
#include <string_view>
#include <vector>

#include "combat/Enemy.h"
#include "engine/AudioClip.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace kivalor {

class Enemy_Wizard : public engine::Copyable<Enemy_Wizard, Enemy> {
public:
    enum class WizardType { Red = 0, Blue = 1, Green = 2 };

    static constexpr float kDefaultCooldown = 3.4f;
    static constexpr int kStrikes = 3;       // the green wizard's strike points
    static constexpr float kVanishRate = 5;  // the width goes in a fifth of a second
    static constexpr float kAwaySeconds = 3;
    static constexpr float kReappearX = 9;
    static constexpr float kIceLifetime = 4;
    static constexpr float kIceSpellX = 1;
    static constexpr float kBlueMarkerX = 3;
    static constexpr float kEffectLifetime = 2;
    static constexpr float kMarkerLinger = 0.1f;
    static constexpr float kStrikeGap = 0.2f;
    static constexpr float kCrystalDelay = 0.5f;
    static constexpr float kCrystalMaxX = 10.7f;
    static constexpr float kCrystalRise = 0.4f;
    static constexpr float kCrystalZ = -2;
    // The award days of the three colours.
    static constexpr int kAwardDay[] = {18, 22, 26};
    // The notebook slot each colour opens.
    static constexpr int kNotebookSlot[] = {13, 15, 17};
    // The red wizard's scan: the corners between columns 1 and 5 and lanes 1 and 5, from the right.
    static constexpr int kRedScanFirst = 4;

    // ---- designer values ----
    WizardType type = WizardType::Red;
    // The probe of the red scan, on a child kept inactive except while scanning; that child is also
    // the model of the spell-area markers.
    engine::Handle<engine::BoxCollider> scanLocationCollider;
    engine::Prefab spellPrefab;
    engine::AudioClipRef castingSFX;
    engine::AudioClipRef castVoice;
    engine::AudioClipRef spellSFX;
    engine::AudioClipRef shout;
    engine::AudioClipRef dead;
    engine::AudioClipRef teleport;
    engine::Prefab teleportOn;
    engine::Prefab teleportOff;
    // The crystal left on the day of its colour.
    engine::Prefab CrystalPrefab;
    float spellCooldown = kDefaultCooldown;

    // ---- state ----
    std::vector<engine::Handle<engine::GameObject>> greenSpellTarget;
    engine::Handle<engine::GameObject> showSpellArea;
    int castSFXid = -1;
    int castVoiceID = -1;
    bool isOnTeleport = false;
    std::vector<engine::Handle<engine::Collider>> colliders;
    float spellCooldownTimer = 0;
    engine::Vec3 spellLocation;
    bool readyToCast = false;

    Enemy_Wizard();

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAnimationEvent(std::string_view eventName) override;
    // A wizard never stops to fight what it touches.
    void OnTriggerStay(engine::Collider& other) override;
    void AnimateHit() override;
    void DeathSequence(bool onScreenDeath) override;
    void PlayRandomShout() override;
    void PlayRandomDeath() override;
    void OnDestroy() override;

    // Each frame: walk on, count the spell's cooldown, cast when it is over and a dragon is there.
    void WalkConditions();
    // The place of the next spell, by colour; each sets readyToCast when it found one.
    void ChooseSpellLocation_Red();
    void ChooseSpellLocation_Blue();
    void ChooseSpellLocation_Green();
    // Raises the staff: the casting sound and voice, the animation whose release frame casts.
    void SpellAnimation();
    // The release: the spell object goes where it was aimed.
    void CastSpell();
    // At death: the vanishing sparks, and the crystal on its colour's day.
    void CallSpawnCrystal();
    // Whether a wizard of this colour leaves a crystal on this day.
    static bool AwardsCrystal(WizardType type, int day);
    // The lane a teleport brings it back on: the one with the fewest dragons, the highest on a tie.
    static int LaneWithFewestDefenders();

    engine::Sequence GreenSpell();
    engine::Sequence Teleport();
    engine::Sequence SpawnCrystal();

private:
    engine::GameObject* ScanObject() const;
    void SetScanActive(bool active) const;
    // A copy of the scan object at a point, as a marker of where the spell will land.
    engine::GameObject& Marker(engine::Vec3 at);
    // Stops the casting sounds and takes away every marker.
    void ClearCasting();
    void PlayEffect(const engine::Prefab& effect, engine::Vec3 at);
    void ReportSpell(engine::Vec3 at) const;
    const char* TypeName() const;

    bool deathDone = false;
};

}  // namespace kivalor
