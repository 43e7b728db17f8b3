#pragma once
// A dragon standing on its square: what every kind shares. It is inactive until its birth animation
// ends, then registers in its lane list and fights; the player can drag it to another square; enemy
// spells hurt it and the ice spell freezes it; it dies, and it poses when the day is won or lost.
// The kinds add their attacks through the abstract operations below.
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Collider.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec3.h"
#include "field/DragonRigs.h"

namespace engine {
class Animator;
}

namespace kivalor {

class HealthControl;

class Defender : public engine::Component {
public:
    // Spell damage by what the spell's tag contains (tested in this order).
    static constexpr float kFireDamage = 150;
    static constexpr float kIceDamage = 100;
    static constexpr float kLightDamage = 300;
    static constexpr float kShockwaveDamage = 120;
    static constexpr float kFreezeSeconds = 5;
    static constexpr float kBodyRemovalDelay = 1.8f;
    // Renderers with this tag are drawn with the dragon's own material.
    static constexpr const char* kMaterialTag = "DefenderMaterial";
    static constexpr int kEndingLevel = 31;
    static constexpr float kSquareAlpha = 0.4f;  // the tint of its squares while the grid is shown

    // ---- template values ----
    // 0 Plant, 1 Ruby, 2 Emerald, 3 Crystal, 4 Tornado, 5 Topaz; set by each kind.
    int myDefenderType = 0;
    engine::Material material;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SortingGroup> sortingGroup;
    engine::Handle<engine::GameObject> occupiedSquareMarker;
    float moveSpeed = 2;
    std::string runTrigger = DefenderRig::kRun;
    // The crackle of ice closing round it when an ice spell freezes it.
    engine::AudioClipRef freezeSound;
    // The green crystal's sparkle when it is hit, on the kinds whose health that crystal doubles.
    engine::Handle<engine::ParticleSystem> greenCrystalHit;

    // ---- state ----
    engine::Handle<engine::GameObject> destinationRedMarker;
    engine::Handle<engine::SpriteRenderer> squareColor;
    engine::Handle<engine::Collider> mySquareCollider;
    engine::Handle<engine::ParticleSystem> freezeParticles;
    engine::AudioClipRef spawningSound;
    engine::Vec3 myPosition;
    engine::Vec3 movePos;
    int myLane = 0;
    bool triedToMove = false;
    // True while the dragon must not act: hatching, frozen, dead, posing.
    bool isDead = true;
    bool isAttacking = false;
    bool isMoving = false;
    bool isFrozen = false;
    engine::ObjectId lastSpellHit;
    // Its birth animation has ended and it registered in a lane (a dragon that dies before that has
    // nothing to undo there).
    bool activated = false;

    // Orders by x: sorting a lane list puts the dragon nearest the cave first.
    int CompareTo(const Defender& otherDefender) const;
    bool IsLarge() const;

    // ---- the kinds' operations, in the order of their slots ----
    virtual void AnimationPlayAttackVoice() = 0;
    virtual void AnimationAttackEvent_1() = 0;
    virtual void AnimationAttackEvent_2() = 0;
    virtual void SetSpawningSound() = 0;
    virtual void CheckForAttack() = 0;
    // The first-frame set-up; the kinds run their own and then this one.
    virtual void SetUp();
    virtual void SetCrystalUpgrade() = 0;
    // Each frame the pointer drags this dragon.
    virtual void WhileDragged();
    virtual engine::Sequence MoveToPos(engine::Vec3 destPos);
    virtual engine::Sequence EndingMoveToPos(engine::Vec3 destPos, bool faceLeft);
    virtual void AnimateHit();
    virtual void DeathSequence();
    virtual void WinSequence();
    virtual void ShowOccupiedSquare(engine::Color color);
    virtual void HideOccupiedSquare();

    // Called by the birth animation at its last marked frame.
    void EndOfBirthAnimation();
    void FailSequence();
    void SetName();
    engine::Sequence Freeze();

    // Wires a dragon template's health to its hit reaction and death.
    static void WireHealth(HealthControl& health);

    void OnCreate() override;
    void OnFirstFrame() final;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnPointerDrag() override;
    void OnPointerRelease() override;
    void OnAnimationEvent(std::string_view eventName) override;
    void OnDestroy() override;

protected:
    HealthControl* Health() const;
    // The hit of a kind wearing a crystal of this colour: the green crystal sparkles, then it flinches.
    void AnimateHitWearing(int crystal);
    // The reservation its activation frees: its square, with z -5 for a Topaz.
    engine::Vec3 Reservation(engine::Vec3 square) const;
    void SetMaterialFloat(std::string_view property, float value);
    // The drawing order of the whole dragon.
    void SetOrder(int order);
    int DayNumber() const;
    std::vector<engine::Handle<engine::SpriteRenderer>> bodyRenderers;

private:
    bool hasDied = false;
};

}  // namespace kivalor
