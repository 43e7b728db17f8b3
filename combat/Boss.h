#pragma once
// The steam machine of the last day. It does not march like the others: it rolls in from the right
// on one of lanes 1 to 4, stops at the edge of the field and fires three shots one after another —
// a fireball lobbed onto a dragon's square (marked there 3 s before it lands), or, when its lane
// holds three dragons or more, a plasma ball that rolls down the lane and sets it on fire — then
// steams away off the right edge, sending a wave, and comes back 30 s later on another lane. From
// its first departure on, the second shot of every visit also calls a support wave. Its head is its
// weak spot. When it falls the spawner stops, every other soldier runs, the machine blows up and
// the day is won. Its health shows on a bar across the top of the screen.
#include <vector>

#include "combat/Enemy.h"
#include "engine/AudioClip.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Vec3.h"
#include "engine/ui/Slider.h"

namespace kivalor {

class Boss : public engine::Copyable<Boss, Enemy> {
public:
    static constexpr float kArrivalX = 14;
    static constexpr float kArrivalXHigh = 14.2f;  // above lane 4 (and on every return)
    static constexpr float kStopX = 11;
    static constexpr float kLeaveRegistryX = 12;
    static constexpr float kOffFieldX = 14;
    static constexpr float kRollSpeed = 0.5f;
    static constexpr int kTopLane = 4;
    static constexpr int kCrowd = 3;  // dragons on its lane that call for a plasma ball
    static constexpr int kAttacksPerVisit = 3;
    static constexpr int kWaveAttack = 2;  // the attack of a visit that calls a support wave
    static constexpr int kFireballsPerRound = 3;
    static constexpr float kAwaySeconds = 30;
    static constexpr float kHeadDamage = 400;
    // The Emerald's lava: each touch costs the machine a little, where it kills a soldier.
    static constexpr float kLavaDamage = 30;
    static constexpr float kMarkSeconds = 3;
    static constexpr float kMarkLinger = 0.5f;
    static constexpr float kFireballLife = 2;  // its fall and blast take less
    static constexpr float kPlasmaSpeed = 10;
    // The waves it sends: 1 to 4 support it, 5 and after go with its departures.
    static constexpr int kFirstSupportWave = 1;
    static constexpr int kFirstRetreatWave = 5;
    // Where a fireball falls when there is no dragon to aim at: columns and lanes 1 to 4.
    static constexpr int kBlindLow = 1;
    static constexpr int kBlindHigh = 4;
    static constexpr int kSortBase = 63;
    static constexpr const char* kLifeTag = "BossLife";
    static constexpr const char* kTargetTag = "BossTarget";  // the mark on a fireball's square

    static inline engine::Handle<Boss> instance;

    // ---- designer values ----
    engine::Handle<engine::ParticleSystem> muzzleParticle;
    engine::Handle<engine::ParticleSystem> smokeParticle;  // the funnel's steam, thicker while it rolls
    engine::Prefab fireballPrefab;
    engine::Prefab plasmaballPrefab;
    engine::Handle<engine::GameObject> muzzleTransform;
    engine::Prefab targetPrefab;
    engine::Handle<engine::GameObject> laneTarget;
    engine::Handle<engine::Collider> headCollider;
    engine::AudioClipRef footstep;
    engine::AudioClipRef shotSFX;
    engine::AudioClipRef machineSFX;
    engine::AudioClipRef chooChooSFX;
    float coolDown = 2;

    // ---- state ----
    float coolDownTimer = 0;
    engine::Handle<engine::Slider> bossLifeBar;
    engine::Vec3 lastTarget{};
    int attackCount = 0;
    int fireballCount = 0;
    int engineSFXid = -1;
    bool isMoving = false;
    bool isRetreating = false;
    bool isOnCooldown = false;
    bool canSendWave = false;
    bool removedFromSpawner = false;
    // Visits begun: 1 while on its first.
    int visits = 0;

    // ---- its rules, for the game and its tests ----
    // The lane a machine placed at y starts on: lanes 1 to 4 only.
    static int StartLane(float y);
    // A lane of 1 to 4 other than `current`, each equally likely.
    static int ReturnLane(int current);
    // Whether a lane holding this many dragons gets a plasma ball instead of a fireball.
    static bool Crowded(int dragonsOnLane) { return dragonsOnLane >= kCrowd; }
    // The square of a fireball: a dragon's square, not last time's when there is another; with no
    // dragon anywhere, a square of columns and lanes 1 to 4.
    static engine::Vec3 ChooseTarget(std::vector<engine::Vec3> dragons, engine::Vec3 lastTarget);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerBegin(engine::Collider& other) override;
    // It never stops to fight what touches it.
    void OnTriggerStay(engine::Collider&) override {}
    void OnAnimationEvent(std::string_view eventName) override;
    void AnimateHit() override {}
    void DeathSequence(bool onScreenDeath) override;
    void PlayRandomShout() override {}
    void PlayRandomDeath() override {}

    // Called by its clips at their marked frames.
    void AttackHigh();
    void AttackLow();
    void EndAttack();
    void WalkShake();
    void ChooChoo();
    void DeathExplosion();
    void CallWinEvent();
    void LavaDmg();

    int Lane() const { return myLane; }

private:
    void Move();
    void CountDownPause();
    void Attack();
    void Leave();
    void Return();
    void StartEngine();
    void StopEngine();
    void SendWave(int fromIndex);
    void PlaySound(const engine::AudioClipRef& clip, float volume) const;
    int DragonsOnLane(int lane) const;
    std::vector<engine::Vec3> DragonSquares() const;
    engine::Sequence SpawnFireBall(engine::Vec3 targetPosition);
    void ShowLifeBar();

    engine::ObjectId lastHeadHit;
};

}  // namespace kivalor
