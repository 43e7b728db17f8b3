/*
 * Runs a boss machine that rolls in from the right, stops, fires a set number of shots with pauses
 * between them, rolls off again and later returns on another lane. OnUpdate drives this through
 * Move and CountDownPause, with isMoving, isOnCooldown, isRetreating and isAttacking marking the
 * stage, and one timer serving both the pauses between shots and the time away. Attack only starts
 * a clip; the shots, the end of the attack and the win come back as events through
 * OnAnimationEvent. DeathSequence ends the cycle, clears the spawner and sends the remaining
 * soldiers running.
 */
#include "combat/Boss.h"

#include <algorithm>
#include <string>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "combat/BossRig.h"
#include "combat/CombatantIds.h"
#include "combat/HealthControl.h"
#include "diagnostics/CameraShake.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/FieldLayers.h"
#include "field/GridController.h"

namespace kivalor {

namespace {
using engine::Vec3;

// The shake pairs go to CameraShake::Shake as its first two arguments, both larger for the blast
// than for a step. A step sounds at half the volume the machine's other sounds are given.
constexpr float kStepShake = 0.3f;
constexpr float kStepShakeStrength = 0.05f;
constexpr float kStepVolume = 0.5f;
constexpr float kBlastShake = 0.5f;
constexpr float kBlastShakeStrength = 0.12f;

// Exact comparison is enough because the last target is a stored copy of a position, not a
// recomputed one. z plays no part.
bool SameSquare(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y; }

void TraceShot(const char* shot, int lane, Vec3 target) {
    engine::Trace::Event("boss_attack", {{"shot", shot},
                                         {"lane", static_cast<long long>(lane)},
                                         {"x", static_cast<double>(target.x)},
                                         {"y", static_cast<double>(target.y)}});
}
}  // namespace

// ---- its rules ----

int Boss::StartLane(float y) { return std::min(engine::Mathf::RoundToEvenInt(std::min(y, 4.0f)), kTopLane); }

int Boss::ReturnLane(int current) {
    // Three lanes to pick from when it is on one of 1 to 4; all four when it is somewhere else.
    std::vector<int> lanes;
    for (int lane = 1; lane <= kTopLane; ++lane)
        if (lane != current) lanes.push_back(lane);
    // Range leaves out its upper bound, so the size can serve as the bound: on lane 2 the list is
    // 1, 3, 4 and the index drawn is 0, 1 or 2.
    return lanes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lanes.size())))];
}

Vec3 Boss::ChooseTarget(std::vector<Vec3> dragons, Vec3 last) {
    if (dragons.empty()) {
        // Both ends count: a whole number of 1 to 4 each way.
        return {static_cast<float>(engine::Random::Range(kBlindLow, kBlindHigh + 1)),
                static_cast<float>(engine::Random::Range(kBlindLow, kBlindHigh + 1)), -1};
    }
    // Needs a non-empty list, hence the early return above and the break in the loop below.
    auto draw = [&] { return dragons[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(dragons.size())))]; };
    Vec3 target = draw();
    // A draw that lands on the last square strikes out every dragon there and draws again from the
    // rest, so the second draw cannot repeat it. With dragons on A, A and B and last = A, drawing
    // A leaves only B. A lone dragon may be hit twice running; if all of them stand on the last
    // square, the list runs empty and the first draw stands.
    while (SameSquare(target, last) && dragons.size() >= 2) {
        dragons.erase(std::remove_if(dragons.begin(), dragons.end(), [&](Vec3 d) { return SameSquare(d, last); }),
                      dragons.end());
        if (dragons.empty()) break;
        target = draw();
    }
    return target;
}

// ---- arriving ----

void Boss::OnCreate() {
    instance = this;
    const Vec3 at = transform().Position();
    // A start above the top lane is brought down to it and takes the other arrival x. This has to
    // come before OnFirstFrame, which works out the lane from the height left here.
    if (at.y > static_cast<float>(kTopLane))
        transform().SetPosition({kArrivalXHigh, static_cast<float>(kTopLane), -1});
    else
        transform().SetPosition({kArrivalX, at.y, -1});
}

void Boss::OnFirstFrame() {
    // Its own set-up, not a soldier's: it never walks by the wind or a push, takes no song and does
    // not cheer.
    ShowLifeBar();
    myHealthControl = GetComponent<HealthControl>();
    allColliders.clear();
    for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) allColliders.emplace_back(c);
    // A height between lanes goes to the nearest one, and a half goes to the even one: 2.5 gives
    // lane 2, 3.5 gives lane 4.
    myLane = StartLane(transform().Position().y);
    // Each lane up lowers the order by 10, so lane 1 sorts 30 above lane 4.
    SetSortingOrder(kSortBase - 10 * myLane);
    EnterRegistry();
    isMoving = true;
    visits = 1;
    // Only isOnCooldown lets the timer run, so it stands still during the roll in and the first
    // shot comes a full coolDown after the stop.
    coolDownTimer = coolDown;
    if (engine::Animator* a = animator.Get()) a->SetBool(BossRig::kMove, true);
    StartEngine();
    engine::Trace::Event("boss_arrive", {{"lane", static_cast<long long>(myLane)}, {"visit", static_cast<long long>(visits)}});
}

// The fight does not depend on the bar: without the tagged object this logs one warning and leaves
// bossLifeBar unset.
void Boss::ShowLifeBar() {
    engine::GameObject* bar = gameObject().GetScene().FindWithTag(kLifeTag);
    if (bar == nullptr) {
        engine::Log::WarningOnce("bossLife", "no object tagged \"BossLife\" in the scene: the machine's life bar is not shown");
        return;
    }
    for (engine::Transform* child : bar->transform().Children()) child->gameObject().SetActive(true);
    bossLifeBar = bar->GetComponent<engine::Slider>();
    if (engine::Slider* slider = bossLifeBar.Get()) slider->SetValue(1);
}

// ---- every frame ----

void Boss::OnUpdate() {
    // A lost day is over for the machine too: no more shots, no more waves.
    if (isAttacking || isDead || GameStatus::gameOver) return;
    // Move goes first because reaching the stop or the far side sets isOnCooldown, and the pause
    // then starts counting in the same frame.
    Move();
    if (isOnCooldown) CountDownPause();
}

void Boss::Move() {
    const float step = engine::Time::DeltaTime();
    const Vec3 at = transform().Position();
    if (isRetreating) {
        // The flag makes this happen once per retreat, since the position test stays true on every
        // later frame. Return clears it.
        if (at.x > kLeaveRegistryX && !removedFromSpawner) {
            // Off the field it is no one's target, yet it still counts as alive.
            if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
                spawner->RemoveEnemyOnLane(*this, myLane, false);
                spawner->RemoveFromScene(*this);
            }
            removedFromSpawner = true;
        }
        if (at.x >= kOffFieldX) {
            // Already waiting out its time away: the steps below run only on the frame it gets
            // there. When the wait ends, Return clears isRetreating in the same call that clears
            // isOnCooldown, so they do not run a second time.
            if (isOnCooldown) return;
            if (engine::Animator* a = animator.Get()) a->SetBool(BossRig::kRetreat, false);
            isOnCooldown = true;
            StopEngine();
            engine::Trace::Event("boss_away", {{"seconds", static_cast<double>(coolDownTimer)}});
        } else {
            transform().Translate({kRollSpeed * step, 0, 0});
        }
        return;
    }
    if (!isMoving) return;
    // The test comes before the step, so it can come to rest up to one frame's roll past kStopX.
    if (at.x <= kStopX) {
        if (engine::Animator* a = animator.Get()) a->SetBool(BossRig::kMove, false);
        isOnCooldown = true;
        isMoving = false;
        engine::Trace::Event("boss_stop", {{"lane", static_cast<long long>(myLane)}});
    } else {
        transform().Translate({-kRollSpeed * step, 0, 0});
    }
}

void Boss::CountDownPause() {
    coolDownTimer -= engine::Time::DeltaTime();
    if (coolDownTimer > 0) return;
    isOnCooldown = false;
    // Refilled before the choice below, because Leave replaces the value with kAwaySeconds. After
    // Attack or Return the full coolDown is kept for the next pause.
    coolDownTimer = coolDown;
    // Tested first: Leave has set attackCount to 0, so a machine off the field would otherwise go
    // on to Attack.
    if (isRetreating) {
        Return();
    } else if (attackCount >= kAttacksPerVisit) {
        Leave();
    } else {
        Attack();
    }
}

// ---- its visits ----

void Boss::Leave() {
    attackCount = 0;
    // Does not count down yet: isOnCooldown is false until Move finds it off the field, so the
    // roll out is not part of the time away.
    coolDownTimer = kAwaySeconds;
    isRetreating = true;
    // Allows the support wave that Attack sends on its kWaveAttack-th shot.
    canSendWave = true;
    if (engine::Animator* a = animator.Get()) a->SetBool(BossRig::kRetreat, true);
    engine::Trace::Event("boss_leave", {{"lane", static_cast<long long>(myLane)}});
    SendWave(kFirstRetreatWave);
}

void Boss::Return() {
    const int lane = ReturnLane(myLane);
    // The lane number is also the height in the scene. ReturnLane must see the old myLane, which
    // is why that is updated only afterwards.
    transform().SetPosition({kArrivalXHigh, static_cast<float>(lane), transform().Position().z});
    myLane = lane;
    SetSortingOrder(kSortBase - 10 * lane);
    // Puts back both entries that Move took out on the way off, so it can be found on its new
    // lane.
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
        spawner->AddEnemyOnLane(*this, lane, true);  // the same machine: not counted again
        spawner->enemiesOnScene.emplace_back(this);
    }
    removedFromSpawner = false;
    isMoving = true;
    isRetreating = false;
    ++visits;
    if (engine::Animator* a = animator.Get()) a->SetBool(BossRig::kMove, true);
    StartEngine();
    engine::Trace::Event("boss_return", {{"lane", static_cast<long long>(lane)}, {"visit", static_cast<long long>(visits)}});
}

// A wave from `fromIndex` to the one before the next group (support waves 1 to 4, retreat waves
// from 5 to the day's last). A day without such waves sends none.
void Boss::SendWave(int fromIndex) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return;
    const int count = static_cast<int>(spawner->waves.size());
    // `end` is exclusive. With 8 waves a support call draws from 1 to 4 and a retreat call from 5
    // to 7. With 3 waves a support call draws 1 or 2, while a retreat call has end 3, below 5, and
    // sends nothing.
    const int end = fromIndex == kFirstRetreatWave ? count : std::min(kFirstRetreatWave, count);
    if (end <= fromIndex) {
        // The index is part of the key, so support and retreat waves each get their own single
        // warning.
        engine::Log::WarningOnce("bossWave" + std::to_string(fromIndex),
                                 "the day has no wave " + std::to_string(fromIndex) + " for the machine to send");
        return;
    }
    const int index = engine::Random::Range(fromIndex, end);
    engine::Trace::Event("boss_wave", {{"index", static_cast<long long>(index)}});
    spawner->SendBossWave(index);
}

void Boss::StartEngine() {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board != nullptr && board->steamEngine) engineSFXid = board->PlaySFXAndGetID(board->steamEngine, 0, true);
    if (engine::ParticleSystem* smoke = smokeParticle.Get()) smoke->Play();
}

void Boss::StopEngine() {
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && engineSFXid >= 0) board->StopSFX(engineSFXid);
    // -1 means no engine sound is held, which makes repeated calls harmless: the machine stops it
    // off the field, at its fall and again in OnDestroy.
    engineSFXid = -1;
}

void Boss::PlaySound(const engine::AudioClipRef& clip, float volume) const {
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && clip) board->PlaySFX(clip, 0, volume);
}

// ---- attacks ----

int Boss::DragonsOnLane(int lane) const {
    GridController* grid = GridController::instance.Get();
    // The lane is used directly as an index. No grid or a lane outside the list counts as no
    // dragons.
    if (grid == nullptr || lane < 0 || lane >= static_cast<int>(grid->DefenderLane.size())) return 0;
    const auto& list = grid->DefenderLane[static_cast<std::size_t>(lane)];
    // The list can hold handles whose dragon is gone, so its size alone would count too many.
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& d) { return d.Get() != nullptr; }));
}

std::vector<Vec3> Boss::DragonSquares() const {
    std::vector<Vec3> out;
    GridController* grid = GridController::instance.Get();
    if (grid == nullptr) return out;
    for (const auto& lane : grid->DefenderLane) {
        for (const auto& handle : lane) {
            if (const Defender* dragon = handle.Get()) out.push_back(dragon->transform().Position());
        }
    }
    return out;
}

// The clip started here has to raise the kEndAttack event: until EndAttack clears isAttacking,
// OnUpdate returns early and the machine neither moves nor counts down.
void Boss::Attack() {
    // It stands still while the shot plays; the clip's end starts the next pause.
    isAttacking = true;
    const bool low = Crowded(DragonsOnLane(myLane));
    if (engine::Animator* a = animator.Get()) a->SetTrigger(low ? BossRig::kAttackLow : BossRig::kAttackHigh);
    if (low) {
        if (engine::GameObject* warning = laneTarget.Get()) {
            // Only the height changes, to lie along the machine's lane. AttackLow hides the
            // warning again, and so does DeathSequence if the shot never comes.
            warning->transform().SetPosition({warning->transform().Position().x, static_cast<float>(myLane), 0});
            warning->SetActive(true);
        }
    }
    PlaySound(machineSFX, 1);
    ++attackCount;
    engine::Trace::Event("boss_windup", {{"shot", low ? "plasma" : "fireball"},
                                         {"lane", static_cast<long long>(myLane)},
                                         {"attack", static_cast<long long>(attackCount)}});
    // attackCount has just gone up, so the first shot of a visit is number 1 here.
    if (attackCount == kWaveAttack && canSendWave) SendWave(kFirstSupportWave);
}

void Boss::AttackHigh() {
    if (isDead) return;
    if (engine::ParticleSystem* flash = muzzleParticle.Get()) flash->Play();
    PlaySound(shotSFX, 1);
    // The target is chosen when the shot leaves, not at the wind-up, so dragons placed or lost in
    // between are taken into account.
    const Vec3 target = ChooseTarget(DragonSquares(), lastTarget);
    TraceShot("fireball", myLane, target);
    StartSequence(SpawnFireBall(target));
    // lastTarget only keeps neighbouring shots of one round apart. Clearing it after the last
    // fireball lets the next round open on any square.
    if (++fireballCount >= kFireballsPerRound) {
        fireballCount = 0;
        lastTarget = {};
    } else {
        lastTarget = target;
    }
}

// The target is taken by value because the sequence outlives the call that starts it; a reference
// to AttackHigh's local would dangle after the wait.
engine::Sequence Boss::SpawnFireBall(Vec3 targetPosition) {
    engine::Scene& scene = gameObject().GetScene();
    const Vec3 square{targetPosition.x, targetPosition.y, 0};
    // Held as a handle since the mark may be gone by the time the wait is over.
    engine::Handle<engine::GameObject> mark = &scene.Instantiate(targetPrefab, square);
    co_await engine::WaitSeconds{kMarkSeconds};
    // Checked after the wait, as the day can be lost in the meantime. Then no fireball falls, but
    // the mark is still removed.
    if (!GameStatus::gameOver) scene.Destroy(scene.Instantiate(fireballPrefab, square), kFireballLife);
    if (engine::GameObject* m = mark.Get()) scene.Destroy(*m, kMarkLinger);
}

void Boss::AttackLow() {
    if (isDead) return;
    if (engine::GameObject* warning = laneTarget.Get()) warning->SetActive(false);
    if (engine::ParticleSystem* flash = muzzleParticle.Get()) flash->Play();
    PlaySound(shotSFX, 1);
    engine::GameObject* muzzle = muzzleTransform.Get();
    // Without a muzzle the ball starts from the machine itself. It flies at the height of this
    // point, while the trace gives the lane's height.
    const Vec3 from = muzzle != nullptr ? muzzle->transform().Position() : transform().Position();
    TraceShot("plasma", myLane, {from.x, static_cast<float>(myLane), 0});
    engine::GameObject& ball = gameObject().GetScene().Instantiate(plasmaballPrefab, {from.x, from.y, 0});
    if (auto* body = ball.GetComponent<engine::Body2D>()) body->SetVelocity({-kPlasmaSpeed, 0});
}

void Boss::EndAttack() {
    // The timer was refilled before Attack was called, so the pause that starts here has its full
    // length.
    isOnCooldown = true;
    isAttacking = false;
}

// ---- its clips ----

void Boss::WalkShake() {
    PlaySound(footstep, kStepVolume);
    if (CameraShake* shake = CameraShake::instance.Get()) shake->Shake(kStepShake, kStepShakeStrength, 0, false);
}

void Boss::ChooChoo() { PlaySound(chooChooSFX, 1); }

void Boss::DeathExplosion() {
    if (CameraShake* shake = CameraShake::instance.Get()) shake->Shake(kBlastShake, kBlastShakeStrength, 0, true);
    engine::Trace::Event("boss_explosion");
}

void Boss::CallWinEvent() {
    // Started on GameStatus, so the win sequence belongs to it and not to the falling machine.
    if (GameStatus* status = GameStatus::instance.Get()) status->StartSequence(status->Win());
}

void Boss::OnAnimationEvent(std::string_view eventName) {
    // The clips have to use exactly these names; an event with another name is ignored.
    if (eventName == BossRig::kAttackHighEvent) AttackHigh();
    else if (eventName == BossRig::kAttackLowEvent) AttackLow();
    else if (eventName == BossRig::kEndAttack) EndAttack();
    else if (eventName == BossRig::kWalkShake) WalkShake();
    else if (eventName == BossRig::kChooChoo) ChooChoo();
    else if (eventName == BossRig::kDeathExplosion) DeathExplosion();
    else if (eventName == BossRig::kCallWinEvent) CallWinEvent();
}

// ---- damage ----

void Boss::LavaDmg() {
    if (HealthControl* health = GetComponent<HealthControl>()) health->TakeDamage(kLavaDamage);
}

void Boss::OnTriggerBegin(engine::Collider& other) {
    Enemy::OnTriggerBegin(other);
    // The ordinary hit is handled first, and isDead is read after it, so a machine that fell to
    // that hit takes no head damage on top.
    if (isDead || other.gameObject().Layer() != FieldLayers::kDragonShot) return;
    engine::Collider* head = headCollider.Get();
    // A shot that has reached only the body is not remembered, so it can still count when it gets
    // to the head.
    if (head == nullptr || !head->IsTouching(other)) return;
    // The body and the head both hear the shot come in: it counts once.
    if (other.gameObject().InstanceId() == lastHeadHit) return;
    lastHeadHit = other.gameObject().InstanceId();
    engine::Trace::Event("boss_head_hit", {{"damage", static_cast<double>(kHeadDamage)}});
    if (HealthControl* health = myHealthControl.Get()) health->TakeDamage(kHeadDamage);
}

// ---- its fall ----

void Boss::DeathSequence(bool onScreenDeath) {
    if (isDead) return;
    // Set before anything else, so that a second call made while the steps below run returns at
    // once.
    isDead = true;
    if (engine::GameObject* warning = laneTarget.Get()) warning->SetActive(false);
    // Takes away the body and head colliders, so shots still in flight no longer hit it.
    for (auto& c : allColliders) {
        if (engine::Collider* collider = c.Get()) collider->SetEnabled(false);
    }
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    // Comes before the soldiers flee, so the spawner is already stopped when they run.
    if (spawner != nullptr) spawner->StopAndClearAll();
    LeaveRegistry();
    ReportGone("died");
    StopEngine();
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && board->steamDragon)
        board->PlaySFX(board->steamDragon, 0, 1);
    if (engine::Animator* a = animator.Get()) a->SetBool(BossRig::kDead, true);
    // onScreenDeath only goes into the trace; the fall is the same either way.
    engine::Trace::Event("boss_death", {{"lane", static_cast<long long>(myLane)}, {"onScreen", onScreenDeath}});
    if (spawner != nullptr) {
        // Every soldier left turns and runs: a copy, since a runner leaves the list as it goes.
        const std::vector<engine::Handle<Enemy>> others = spawner->enemiesOnScene;
        for (const auto& handle : others) {
            // The machine may still be in the copied list and must not flee itself; soldiers
            // already dead or gone are passed over.
            if (Enemy* enemy = handle.Get(); enemy != nullptr && enemy != this && !enemy->isDead) enemy->Flee();
        }
    }
}

void Boss::OnDestroy() {
    StopEngine();
    Enemy::OnDestroy();
    // Another machine's OnCreate may have taken over `instance`, and that one must not be cleared.
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace kivalor
