/*
 * Carries a soldier from its entry to its removal. The first frame wires it up and registers it
 * with the spawner; after that Walk only raises request flags, which OnLateUpdate joins with wind,
 * push and flight into one move and then clears. Touching a dragon or plant starts a sequence that
 * plays the attack, while the damage comes separately from an event in the clip. Health lives in
 * HealthControl, which calls back here for hits and death. DeathSequence and OnDestroy share the
 * flags died and gone, so that a soldier is taken off the lists and reported once.
 */
#include "combat/Enemy.h"

#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "combat/Boss.h"
#include "combat/CombatantIds.h"
#include "combat/FootSoldierRig.h"
#include "combat/HealthControl.h"
#include "diagnostics/DebugWindow.h"
#include "dragons/Defender_Topaz.h"
#include "enemies/MagicShield.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/MascotBehavior.h"
#include "field/MeatPlant.h"
#include "field/PointManager.h"
#include "progression/GameSettings.h"

namespace kivalor {

namespace {
using Rig = FootSoldierRig;
constexpr int kRedCrystal = 0;
}  // namespace

// Sorts by x ascending, so the soldier furthest along its march comes first: 3 against 5.5 gives
// -1, and equal positions give 0.
int Enemy::CompareTo(const Enemy& other) const {
    float mine = transform().Position().x;
    float theirs = other.transform().Position().x;
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

// ---- entering the field ----

void Enemy::OnFirstFrame() {
    myHealthControl = GetComponent<HealthControl>();
    if (GameSettings::ShowEnemyLife()) {
        if (HealthControl* health = myHealthControl.Get()) health->showBar = true;
        if (engine::GameObject* bar = myLifeBar.Get()) bar->SetActive(true);
    }
    // A soldier without this child keeps an empty effect handle, and MagicBuffOn then refuses it
    // the whole buff, not just the particles.
    if (engine::Transform* buff = transform().Find("MagicBuff")) {
        magicBuffParticles = buff->gameObject().GetComponent<engine::ParticleSystem>();
    }
    // Tied to this enemy: once it is gone a song can't reach it, even before it unsubscribes.
    activateMagicBuff.Add(*this, [this] { MagicBuffOn(); });
    endMagicBuff.Add(*this, [this] { MagicBuffOff(); });
    if (MagicShield* shield = GetComponentInChildren<MagicShield>()) {
        magicShield = shield;
        hasShield = true;
    }
    allColliders.clear();
    for (engine::Collider* c : gameObject().GetComponentsInChildren<engine::Collider>(true))
        allColliders.emplace_back(c);
    GameStatus::endGameDelegate.Add(*this, [this] { WinSequence(); });
    PlayRandomShout();
    // The lane must be known before the next two calls, which both read it. Lane 3 sorts at
    // kSortBase - 30, below lane 2 at kSortBase - 20.
    myLane = engine::Mathf::RoundToEvenInt(transform().Position().y);
    SetSortingOrder(kSortBase - 10 * myLane);
    EnterRegistry();
    if (engine::Animator* a = animator.Get()) {
        a->SetFloat(Rig::kWalkSpeed, baseMoveSpeed);
        a->SetBool(Rig::kCharge, true);
        a->SetBool(Rig::kRun, true);
    }
    currentMoveSpeed = baseMoveSpeed;
}

// With no spawner in the scene, entered stays false and LeaveRegistry later has nothing to undo.
void Enemy::EnterRegistry() {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return;
    spawner->AddEnemyOnLane(*this, myLane, false);
    spawner->enemiesOnScene.emplace_back(this);
    entered = true;
}

// The entered flag is not cleared here; it is died that keeps DeathSequence and OnDestroy from
// both removing the same soldier.
void Enemy::LeaveRegistry() {
    if (!entered) return;
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) {
        spawner->RemoveEnemyOnLane(*this, myLane, true);
        spawner->RemoveFromScene(*this);
    }
}

void Enemy::SetSortingOrder(int order) {  // NOLINT(readability-make-member-function-const): its own group
    if (engine::SortingGroup* group = sortingGroup.Get()) group->sortingOrder = order;
}

// ---- walking ----

void Enemy::Walk() {
    if (isDead) return;
    engine::Vec3 at = transform().Position();
    // Three stages: left across the field, one call that takes it off its lane once x is at or
    // below kFieldLeftEdge, then upwards on every call, with left added again from kCaveClimbTop.
    // A fleeing soldier on the field asks for nothing, as OnLateUpdate moves it right.
    if (!hasCrossedGrid) {
        if (at.x > kFieldLeftEdge) {
            if (!flee) addWalk = true;
            return;
        }
        // Past the field: no dragon targets it any more, yet it still counts as alive.
        hasCrossedGrid = true;
        if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->RemoveEnemyOnLane(*this, myLane, false);
        addWalkUp = true;
        return;
    }
    addWalkUp = true;
    if (at.y >= kCaveClimbTop) addWalk = true;
}

void Enemy::OnLateUpdate() {
    if (emptyEnemy) return;
    const float step = engine::Time::DeltaTime();
    if (statusTimer > 0) {
        statusTimer -= step;
        if (statusTimer <= 0 && status == Status::Wind) {
            status = Status::Normal;
            statusTimer = 0;
        }
    }
    totalMove = {};
    // A raised shield cancels the wind's pull but not its timer, so a shield that drops midway
    // exposes the soldier to what is left of the gust.
    if (status == Status::Wind && !ShieldIsUp()) totalMove.x += kWindPushBack;
    if (pushTimer > 0) {
        // The remaining time is itself a factor, so the shove is strongest at first and fades
        // evenly: halfway through it is half as strong. The sum is multiplied by currentMoveSpeed
        // below as well.
        totalMove.x += kPushStrength * baseMoveSpeed * pushTimer;
        pushTimer -= step;
    }
    if (addWalk) totalMove.x -= 1;
    if (addWalkUp) totalMove.y += 1;
    if (addWalkDown) totalMove.y -= 1;
    if (addWalkRight) totalMove.x += 1;
    // Climbing changes the height between lanes, so the order follows y itself: at y 2.5 it is
    // kSortBase - 25.
    if (addWalkUp || addWalkDown) {
        SetSortingOrder(kSortBase - engine::Mathf::RoundToEvenInt(10 * transform().Position().y));
    }
    // Requests last a single frame; whatever wants the soldier to keep moving has to raise them
    // again before the next late update.
    addWalk = addWalkUp = addWalkDown = addWalkRight = false;
    if (flee) {
        // Past this point a runaway is removed without a body or meat, and the early return keeps
        // it from moving after its destruction is scheduled.
        if (transform().Position().x >= kFleeVanishX && !isDead) {
            DeathSequence(false);
            return;
        }
        totalMove.x += 1;
    }
    if (totalMove != engine::Vec2{}) transform().Translate(engine::Vec3(totalMove * (currentMoveSpeed * step), 0));
}

// A second gust restarts the full wind time instead of adding to it; any other status has no timer
// and stays until it is replaced.
void Enemy::SetStatus(Status newStatus) {
    status = newStatus;
    statusTimer = newStatus == Status::Wind ? kWindSeconds : 0;
}

void Enemy::Push() { pushTimer = kPushSeconds; }

bool Enemy::ShieldIsUp() const {
    MagicShield* shield = magicShield.Get();
    return hasShield && shield != nullptr && shield->isOn;
}

// ---- fighting ----

void Enemy::OnTriggerStay(engine::Collider& other) {
    // Contact is reported again and again while it lasts, so isAttacking is what keeps a second
    // attack sequence from starting beside the first.
    if (isAttacking || isDead) return;
    engine::GameObject& object = other.gameObject();
    if (object.CompareTag("Defender")) {
        Defender* dragon = object.GetComponentInParent<Defender>();
        if (dragon != nullptr && dragon->isMoving) return;
    } else if (!object.CompareTag("Plant")) {
        return;
    }
    HealthControl* health = object.GetComponentInParent<HealthControl>();
    if (health == nullptr || !health->isAlive) return;
    targetHealth = health;
    engine::GameObject& root = object.transform().Root().gameObject();
    StartSequence(StopAndAttackToDeath(root, root.transform().Position(), transform().Position()));
}

// Triggers the attack clip once per attackInterval until the soldier dies, the target dies or
// disappears, or either one is no longer where the fight began. The target is looked up anew after
// each wait, since it may have been destroyed meanwhile. No damage is dealt here: AttackDamage
// does that when the clip reaches its event.
engine::Sequence Enemy::StopAndAttackToDeath(engine::Handle<engine::GameObject> target, engine::Vec3 targetOriginalPos,
                                             engine::Vec3 myOriginalPos) {
    isAttacking = true;
    SetRunning(false);
    atkOriginalPos = myOriginalPos;
    targetRoot = target;
    while (!isDead) {
        HealthControl* health = targetHealth.Get();
        engine::GameObject* root = targetRoot.Get();
        bool standing = health != nullptr && health->isAlive && root != nullptr &&
                        engine::Vec3::Approximately(root->transform().Position(), targetOriginalPos) &&
                        engine::Vec3::Approximately(transform().Position(), atkOriginalPos);
        if (!standing) break;
        if (engine::Animator* a = animator.Get()) a->SetTrigger(Rig::kAttack);
        co_await engine::WaitSeconds{attackInterval};
    }
    // Leaves before the lines that set the rig running, which would otherwise disturb a death or
    // victory pose. For the living, clearing isAttacking lets the next contact pick a new target.
    if (isDead) co_return;
    isAttacking = false;
    SetRunning(true);
    transform().SetLocalScale({-1, 1, 1});
}

void Enemy::AttackDamage() {
    if (isDead) return;
    // Only a shift to the right counts: with a reach of 1, a soldier that began at x 5 misses from
    // x 6 onwards.
    if (transform().Position().x - atkOriginalPos.x >= kBlowReach) return;  // shoved off its spot
    if (HealthControl* health = targetHealth.Get()) health->TakeDamage(attackDamage);
}

void Enemy::OnAnimationEvent(std::string_view eventName) {
    if (eventName == Rig::kAttackDamage) AttackDamage();
}

// ---- the dragons' special effects ----

void Enemy::OnParticleHit(engine::GameObject& particleObject) {
    if (ShieldIsUp() || isDead) return;
    TouchedBySpecialEffect(particleObject);
}

// The shield is tested in OnParticleHit and not here, so a direct call affects a shielded soldier
// too.
void Enemy::TouchedBySpecialEffect(engine::GameObject& effect) {
    HealthControl* health = myHealthControl.Get();
    if (effect.CompareTag("PlantPoison")) {
        bool myLanesPoison = engine::Mathf::RoundToEvenInt(effect.transform().Position().y) == myLane;
        // While crystalUpgd is 0, poison kills on whatever lane it touches; with another value its
        // rounded height must match the soldier's lane.
        if ((myLanesPoison || MeatPlant::crystalUpgd == kRedCrystal) && health != nullptr)
            health->TakeDamage(kKillDamage);
    } else if (effect.CompareTag("Status: Death")) {
        // The lava the mascot breathes burns the lanes below it.
        MascotBehavior* mascot = MascotBehavior::instance.Get();
        // With the mascot at y 3, lanes 1 and 2 burn while lane 3 and those above are spared. With
        // no mascot nobody burns.
        if (mascot == nullptr || mascot->transform().Position().y <= static_cast<float>(myLane)) return;
        if (Boss* boss = GetComponent<Boss>())
            boss->LavaDmg();
        else if (health != nullptr)
            health->TakeDamage(kKillDamage);
    } else if (effect.CompareTag("Status: Wind")) {
        SetStatus(Status::Wind);
    } else if (effect.CompareTag("Spell: Lightning")) {
        StruckByLightning(effect);
    }
}

void Enemy::StruckByLightning(engine::GameObject& effect) {
    if (effect.InstanceId() == lastSpellHit) return;  // each bolt strikes once
    lastSpellHit = effect.InstanceId();
    // The shock effect hangs on the first child's first child. If that or the prefab is absent,
    // only the effect is skipped and the damage still lands.
    engine::Transform* first = transform().GetChild(0);
    engine::Transform* grandchild = first != nullptr ? first->GetChild(0) : nullptr;
    if (shockFX.Valid() && grandchild != nullptr) {
        engine::Scene& scene = gameObject().GetScene();
        scene.Destroy(scene.Instantiate(shockFX, &grandchild->gameObject()), kShockSeconds);
    }
    if (HealthControl* health = myHealthControl.Get()) health->TakeDamage(kLightningDamage);
}

// Damage falls once as the contact begins, and the amount comes from the dragon that owns the
// collider. A shield does not help here.
void Enemy::OnTriggerBegin(engine::Collider& other) {
    if (isDead || !other.gameObject().TagContains("Headbutt")) return;
    Defender_Topaz* topaz = other.gameObject().GetComponentInParent<Defender_Topaz>();
    HealthControl* health = myHealthControl.Get();
    if (topaz != nullptr && health != nullptr) health->TakeDamage(topaz->headbuttDamage);
}

void Enemy::OnPointerPress() {
    if (!DebugWindow::debugOpen) return;
    if (HealthControl* health = myHealthControl.Get()) health->TakeDamage(kKillDamage);
}

// ---- reactions ----

void Enemy::AnimateHit() {
    engine::Animator* a = animator.Get();
    if (a != nullptr && (a->IsState(Rig::kChargeState) || a->IsState(Rig::kBattleState))) a->SetTrigger(Rig::kHit);
}

void Enemy::MagicBuffOn() {
    HealthControl* health = myHealthControl.Get();
    engine::ParticleSystem* effect = magicBuffParticles.Get();
    // The hasBuff test stops songs from stacking, because MagicBuffOff divides only once. With a
    // factor of 2, damage 10 becomes 20; a second song would make it 40, and the end would leave
    // 20.
    if (isDead || health == nullptr || health->hasBuff || effect == nullptr) return;
    health->hasBuff = true;
    effect->Play();
    attackDamage *= kBuffDamage;
    currentMoveSpeed *= kBuffSpeed;
}

void Enemy::MagicBuffOff() {
    HealthControl* health = myHealthControl.Get();
    engine::ParticleSystem* effect = magicBuffParticles.Get();
    // Unlike MagicBuffOn this does not ask about isDead, so a cheering soldier still gets its
    // normal values back.
    if (health == nullptr || !health->hasBuff || effect == nullptr) return;
    effect->Stop(true);
    attackDamage /= kBuffDamage;
    currentMoveSpeed /= kBuffSpeed;
    health->hasBuff = false;
}

void Enemy::WinSequence() {
    // Since died stays false, OnDestroy still takes the soldier off the lists later.
    isDead = true;  // stops acting but stays registered
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(Rig::kRun, false);
        a->SetTrigger(Rig::kVictory);
    }
    engine::Trace::Event("enemy_cheer", {{"name", gameObject().Name()}});
}

void Enemy::SetRunning(bool running) {  // NOLINT(readability-make-member-function-const): poses its own rig
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(Rig::kRun, running);
        a->SetBool(Rig::kCharge, running);
    }
}

// ---- leaving the field ----

void Enemy::DeathSequence(bool onScreenDeath) {
    // The guard is died and not isDead, because WinSequence sets isDead on soldiers that have not
    // fallen.
    if (died) return;
    died = true;
    // Saved before the flag is cleared, as the report below needs it to tell a runaway from a
    // plain removal.
    const bool wasFleeing = flee;
    flee = false;
    isDead = true;
    if (engine::GameObject* bar = myLifeBar.Get()) bar->SetActive(false);
    for (auto& c : allColliders) {
        if (engine::Collider* collider = c.Get()) collider->SetEnabled(false);
    }
    LeaveRegistry();
    if (engine::ParticleSystem* effect = magicBuffParticles.Get()) effect->Stop(true);
    // The body may lie in the scene for kBodyLinger more, and in that time it must neither take a
    // buff nor cheer.
    Unsubscribe();
    engine::Scene& scene = gameObject().GetScene();
    if (!onScreenDeath) {
        ReportGone(wasFleeing ? "fled" : "removed");
        scene.Destroy(gameObject());
        return;
    }
    ReportGone("died");
    PlayRandomDeath();
    SetRunning(false);
    if (engine::Animator* a = animator.Get()) a->SetTrigger(Rig::kDieBack);
    // The meat sequence reads this object's position after its wait, so kMeatDelay has to stay
    // shorter than kBodyLinger.
    if (leavesMeat) StartSequence(SpawnMeat());
    scene.Destroy(gameObject(), kBodyLinger);
}

engine::Sequence Enemy::SpawnMeat() {
    co_await engine::WaitSeconds{kMeatDelay};
    PointManager* meat = PointManager::instance.Get();
    if (meat == nullptr) co_return;
    engine::Vec3 at = transform().Position();
    // Only x is clamped: a soldier that falls beyond kMeatMaxX drops its meat at kMeatMaxX, at its
    // own height.
    meat->CreateMeatDrop({engine::Mathf::Clamp(at.x, kMeatMinX, kMeatMaxX), at.y});
}

void Enemy::Flee() {
    // The machine is an Enemy too, so a call meant for all soldiers can reach it; it must stay.
    if (GetComponent<Boss>() != nullptr) return;
    StartSequence(FleeCoroutine());
}

engine::Sequence Enemy::FleeCoroutine() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(Rig::kFlee);
    co_await engine::WaitSeconds{kFleeWindUp};
    if (isDead) co_return;  // a body does not run off
    if (engine::Animator* a = animator.Get()) a->SetBool(Rig::kRun, true);
    // From here OnLateUpdate carries it right until kFleeVanishX; the scale set next turns it to
    // face that way.
    flee = true;
    transform().SetLocalScale({1, 1, 1});
}

void Enemy::Unsubscribe() {
    activateMagicBuff.RemoveAll(*this);
    endMagicBuff.RemoveAll(*this);
    GameStatus::endGameDelegate.RemoveAll(*this);
}

void Enemy::OnDestroy() {
    // Destroyed without dying (the scene ends, a script removes it): no list keeps it.
    Unsubscribe();
    if (!died) LeaveRegistry();
    ReportGone("removed");
}

// The first reason given wins: after a death, the "removed" that OnDestroy passes is dropped.
void Enemy::ReportGone(const char* how) {
    if (gone) return;
    gone = true;
    engine::Trace::Event("enemy_gone",
                         {{"name", gameObject().Name()}, {"how", how}, {"id", CombatantIds::Of(gameObject())}});
}

// The callbacks capture no enemy and find it from the bearer at each call, so they hold nothing
// that could go stale. The calls are virtual, so the machine's own overrides run for it.
void Enemy::WireHealth(HealthControl& health) {
    health.AnimateHit = [](engine::GameObject& bearer) {
        if (Enemy* enemy = bearer.GetComponentInParent<Enemy>()) enemy->AnimateHit();
    };
    health.CallDeathSequence = [](engine::GameObject& bearer) {
        if (Enemy* enemy = bearer.GetComponentInParent<Enemy>()) enemy->DeathSequence(true);
    };
}

}  // namespace kivalor
