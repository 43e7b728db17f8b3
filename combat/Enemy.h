#pragma once
// What every soldier of the human army shares: it enters its lane in the registry, walks left along
// the lane and up to the queen's cave, is blown back by wind or shoved by a push, stops to fight the
// first dragon or plant in its way, takes a bard's song, reacts to the dragons' special effects, dies
// with a cry and leaves meat behind, flees off the right edge, and cheers when the player loses.
//
// Each kind decides every frame whether it wants to walk (Walk); after all of the frame's updates
// the base turns that frame's wishes, the wind and the push into one movement.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animator.h"
#include "engine/Body2D.h"
#include "engine/CallbackList.h"
#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ObjectId.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/SortingGroup.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace kivalor {

class HealthControl;
class MagicShield;

class Enemy : public engine::Component {
public:
    enum class Status { Normal = 0, Wind = 1, Push = 2 };

    static constexpr float kWindPushBack = 0.6f;
    static constexpr float kWindSeconds = 0.5f;
    static constexpr float kPushStrength = 3.0f;  // times baseMoveSpeed, fading over the push
    static constexpr float kPushSeconds = 1.0f;
    static constexpr float kBuffDamage = 1.5f;
    static constexpr float kBuffSpeed = 1.25f;
    static constexpr float kFieldLeftEdge = 0.0f;
    static constexpr float kCaveClimbTop = 5.2f;
    static constexpr float kFleeVanishX = 11.5f;
    static constexpr float kMeatMinX = 0.0f;
    static constexpr float kMeatMaxX = 10.7f;
    // A blow lands only if the attacker has been moved less than this to the right since the fight began.
    static constexpr float kBlowReach = 0.5f;
    static constexpr float kKillDamage = 10000.0f;
    static constexpr float kLightningDamage = 300.0f;
    static constexpr float kShockSeconds = 2.0f;
    static constexpr float kMeatDelay = 0.5f;
    static constexpr float kBodyLinger = 1.5f;
    static constexpr float kFleeWindUp = 1.2f;
    // Drawing order of an enemy on lane L: kSortBase − 10 × L, so lower lanes are in front.
    static constexpr int kSortBase = 61;

    // A bard's song switches every live enemy's buff on and off through these.
    static inline engine::CallbackList activateMagicBuff;
    static inline engine::CallbackList endMagicBuff;

    // ---- designer values ----
    engine::Handle<engine::GameObject> myLifeBar;  // shown only when the player turned enemy life bars on
    engine::Handle<engine::Body2D> rigidBody;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SortingGroup> sortingGroup;
    engine::Prefab shockFX;    // the electric shock shown when struck by lightning
    float baseMoveSpeed = 47;  // world units per second per unit of movement; also the animation's "WalkSpeed"
    float attackInterval = 2;
    float attackDamage = 100;
    // The template it was made from ("soldier"), set by the spawner.
    std::string templateId;

    // ---- state ----
    float currentMoveSpeed = 0;
    engine::Handle<HealthControl> myHealthControl;
    std::vector<engine::Handle<engine::Collider>> allColliders;
    engine::Handle<engine::ParticleSystem> magicBuffParticles;
    engine::Handle<MagicShield> magicShield;
    bool hasShield = false;
    engine::ObjectId lastSpellHit;
    Status status = Status::Normal;
    float statusTimer = 0;
    float pushTimer = 0;
    bool isDead = false;
    bool hasCrossedGrid = false;
    bool isAttacking = false;
    engine::Handle<HealthControl> targetHealth;
    bool addWalk = false;
    bool addWalkUp = false;
    bool addWalkDown = false;
    bool addWalkRight = false;
    bool flee = false;
    engine::Vec2 totalMove;
    engine::Vec3 atkOriginalPos;
    // The lane it walks on (0: none).
    int myLane = 0;
    // Only the empty enemy: no movement at all.
    bool emptyEnemy = false;

    // ---- what each kind may change, in this order ----
    // Orders enemies by x, smallest (nearest the cave) first: negative, 0 or positive.
    virtual int CompareTo(const Enemy& other) const;
    // The set-up at the first frame.
    void OnFirstFrame() override;
    virtual void MagicBuffOn();
    // A dragon's special effect reaches it (poison, lava, wind, lightning).
    void OnParticleHit(engine::GameObject& particleObject) override;
    // A dragon or plant in its way.
    void OnTriggerStay(engine::Collider& other) override;
    virtual engine::Sequence StopAndAttackToDeath(engine::Handle<engine::GameObject> targetRoot,
                                                  engine::Vec3 targetOriginalPos, engine::Vec3 myOriginalPos);
    // The player clicks or taps it (a kill while the debug switch is on).
    void OnPointerPress() override;
    // The hit reaction, wired to its health.
    virtual void AnimateHit();
    // Death, wired to its health (on screen). Off screen it goes at once, without a body or meat.
    virtual void DeathSequence(bool onScreenDeath);
    virtual void PlayRandomShout() = 0;
    virtual void PlayRandomDeath() = 0;

    // ---- for the kinds and the rest of the game ----
    // Records this frame's wish to walk on along the route: the lane, then up, then into the cave.
    void Walk();
    // Called by the attack animation at its marked frame: one blow.
    void AttackDamage();
    // Wind starts half a second of being blown back (the Tornado's flap).
    void SetStatus(Status newStatus);
    // A one-second shove to the right (the Crystal's headbutt).
    void Push();
    // Runs off the field to the right (a bard's retreat, the boss's fall).
    void Flee();
    // The enemies' cheer when the player loses.
    void WinSequence();
    void MagicBuffOff();
    // A raised magic shield protects it from wind and effects.
    bool ShieldIsUp() const;
    // Wires a health's hit and death events to the enemy on the same object.
    static void WireHealth(HealthControl& health);

    void OnTriggerBegin(engine::Collider& other) override;
    void OnAnimationEvent(std::string_view eventName) override;
    void OnLateUpdate() override;
    // However it goes, it leaves the registry (counted once) and every broadcast list.
    void OnDestroy() override;

protected:
    // Reports its end in the trace once: "died", "fled" or "removed".
    void ReportGone(const char* how);
    void SetSortingOrder(int order);
    // Registers on its lane (counted alive) and among the enemies on the scene.
    void EnterRegistry();
    void LeaveRegistry();
    bool entered = false;
    bool gone = false;
    // Kinds that leave no meat when they die (the wizards) clear this.
    bool leavesMeat = true;

private:
    engine::Sequence SpawnMeat();
    engine::Sequence FleeCoroutine();
    void Unsubscribe();
    void SetRunning(bool running);
    void TouchedBySpecialEffect(engine::GameObject& effect);
    void StruckByLightning(engine::GameObject& effect);

    engine::Handle<engine::GameObject> targetRoot;
    bool died = false;
};

}  // namespace kivalor
