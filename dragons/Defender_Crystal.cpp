/*
 * Hardens the dragon while its lane list holds an entry, and runs its two attacks as timed
 * sequences. CheckForAttack, called on each update, sets the look and starts the red crystal's
 * shot; a touching enemy starts the headbutt through OnTriggerStay. The sequences set animator
 * triggers and wait, while the blow and the shard themselves come from the two animation events.
 * isShooting and isAttacking tell each attack that the other is running.
 */
#include "dragons/Defender_Crystal.h"

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "combat/CombatantIds.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/DefenderButton.h"
#include "field/DragonRigs.h"
#include "field/FieldGeometry.h"
#include "field/UIManager.h"
#include "progression/CrystalManager.h"

namespace kivalor {

// The colour is static and would carry over from earlier dragons, so it is cleared here. That
// happens before the base set-up, so that a colour applied during it is not wiped.
void Defender_Crystal::SetUp() {
    crystalUpgd = -1;
    Defender::SetUp();
    SetMaterialFloat(engine::Material::kShineWithTime, 0);
}

// ---- hardening and the shot ----

void Defender_Crystal::SetHardenLook(bool on) {
    // This bool is also the record of which look is showing: CheckForAttack reads it back to
    // decide whether to call here again, so it has to change together with the shine and the
    // glints.
    if (engine::Animator* a = animator.Get()) a->SetBool(CrystalRig::kHarden, on);
    SetMaterialFloat(engine::Material::kShineWithTime, on ? 1.0f : 0.0f);
    if (engine::ParticleSystem* glints = shineSparkles.Get()) {
        if (on)
            glints->Play();
        else
            glints->Stop();
    }
    engine::Trace::Event("crystal_harden", {{"id", CombatantIds::Of(gameObject())}, {"lane", myLane}, {"on", on}});
}

void Defender_Crystal::CheckForAttack() {
    engine::Animator* a = animator.Get();
    const bool shown = a != nullptr && a->GetBool(CrystalRig::kHarden);
    // A dead or moving dragon softens even with enemies on its lane, and starts no shot.
    if (isDead || isMoving) {
        harden = false;
        if (shown) SetHardenLook(false);
        return;
    }
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    // IsLane has to come before the indexing, since myLane is used directly as the index. The test
    // is for entries, not living enemies, which is what lets ExternalCallShine harden the dragon
    // with an empty one.
    harden = spawner != nullptr && FieldGeometry::IsLane(myLane) && !spawner->enemiesOnLane[myLane].empty();
    // The look is written only when it changes.
    if (a != nullptr && shown != harden) SetHardenLook(harden);
    // This comes after the look is updated, so hardening keeps following the lane during a
    // headbutt or a shot.
    if (!harden || isAttacking || isShooting) return;
    if (crystalUpgd == CrystalManager::kRed) StartSequence(RangedAttack());
}

// One shot cycle, which needs the live spawner CheckForAttack has just found. With the dragon at x
// 5 and the nearest enemy at x 3, the enemy has passed and the x scale becomes -1.
// AnimationAttackEvent_2 hands that scale to the projectile, so the turn has to hold until the
// wait is over.
engine::Sequence Defender_Crystal::RangedAttack() {
    isShooting = true;
    bool turnedBack = false;
    const Enemy* nearest = EnemySpawner::instance->SortLaneNearestFirst(myLane);
    if (nearest != nullptr && nearest->transform().Position().x < transform().Position().x) {
        turnedBack = true;
        transform().SetLocalScale({-1, 1, 1});
    }
    if (engine::Animator* a = animator.Get()) a->SetTrigger(CrystalRig::kRangedAttack);
    co_await engine::WaitSeconds{kAttackSeconds};
    if (turnedBack) transform().SetLocalScale({1, 1, 1});
    // A trigger the animator has not used up would stay set and could start the motion late.
    if (engine::Animator* a = animator.Get()) a->ResetTrigger(CrystalRig::kRangedAttack);
    isShooting = false;
}

void Defender_Crystal::AnimationAttackEvent_2() {
    // When no projectile comes back, the firing sound is skipped too.
    if (ProjectileControl::ShootFromPool(projectile, firepoint.Get(), transform().LocalScale().x) == nullptr) return;
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->rubyFire, 0, 1);
}

// ---- the headbutt ----

void Defender_Crystal::OnTriggerStay(engine::Collider& other) {
    // Contact is reported for as long as it lasts, so an enemy that stays in touch is headbutted
    // again once isAttacking clears.
    if (isMoving || isDead || isAttacking) return;
    engine::GameObject* victim = nullptr;
    if (other.gameObject().CompareTag("Enemy"))
        victim = &other.gameObject();
    else if (other.gameObject().CompareTag("MagicShield"))
        victim = &other.transform().Root().gameObject();  // the shielded enemy
    if (victim == nullptr) return;
    waitingVictim = victim;
    // One headbutt waits behind a running shot, for whoever touched last.
    if (headbuttWaiting) return;
    StartSequence(MeleeAttackAnimation());
}

// Waits out a running shot frame by frame, then copies the latest contact into target, which
// AnimationAttackEvent_1 strikes. If that enemy is gone by then, there is no trigger and no wait,
// and isAttacking drops again at once.
engine::Sequence Defender_Crystal::MeleeAttackAnimation() {
    headbuttWaiting = true;
    while (isShooting) co_await engine::NextFrame();
    headbuttWaiting = false;
    isAttacking = true;
    transform().SetLocalScale({1, 1, 1});
    if (engine::GameObject* victim = waitingVictim.Get()) {
        target = victim;
        if (engine::Animator* a = animator.Get()) a->SetTrigger(CrystalRig::kAttack);
        co_await engine::WaitSeconds{kAttackSeconds};
    }
    isAttacking = false;
    if (engine::Animator* a = animator.Get()) a->ResetTrigger(CrystalRig::kAttack);
}

void Defender_Crystal::AnimationAttackEvent_1() {
    engine::GameObject* victim = target.Get();
    // The enemy can be gone by the impact frame; the blow is then dropped along with its sound,
    // dust and shove.
    if (victim == nullptr) return;
    HealthControl* health = victim->GetComponent<HealthControl>();
    if (health != nullptr) health->TakeDamage(kHeadbuttDamage);  // a raised shield takes it instead
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->crystalHead, 0, 1);
    if (engine::ParticleSystem* dust = dustTrailParticles.Get()) {
        engine::Scene& scene = gameObject().GetScene();
        // The puff is a copy attached to the victim, so it follows the shove and leaves the
        // dragon's own trail alone. The delayed Destroy below clears it away after 1.5 s.
        engine::GameObject& puff = scene.Instantiate(dust->gameObject(), victim);
        puff.transform().SetLocalPosition({0, 0, 0});
        puff.SetActive(true);
        if (auto* p = puff.GetComponent<engine::ParticleSystem>()) p->Play();
        scene.Destroy(puff, kDustSeconds);
    }
    Enemy* enemy = victim->GetComponent<Enemy>();
    if (enemy != nullptr) enemy->Push();  // shoved back even when a shield took the blow
    engine::Trace::Event("headbutt", {{"id", CombatantIds::Of(gameObject())},
                                      {"target", CombatantIds::Of(*victim)},
                                      {"damage", kHeadbuttDamage},
                                      {"push", enemy != nullptr}});
}

// ---- colours, hits, voice ----

void Defender_Crystal::SetCrystalUpgrade() { ApplyCrystalUpgrade(CrystalManager::ColourOf(myDefenderType)); }

// The colour goes into the static field and so reads the same for every Crystal dragon, while the
// dust and health changes act on this one. An index outside the three cases, such as -1, changes
// nothing.
void Defender_Crystal::ApplyCrystalUpgrade(int colourIndex) {
    switch (colourIndex) {
        case CrystalManager::kRed:
            crystalUpgd = CrystalManager::kRed;
            break;
        case CrystalManager::kBlue:
            crystalUpgd = CrystalManager::kBlue;
            moveSpeed = kBlueCrystalMoveSpeed;
            if (engine::ParticleSystem* dust = dustTrailParticles.Get()) dust->Play();
            runTrigger = CrystalRig::kRunFast;
            if (DefenderButton* button = UIManager::ButtonOfKind(myDefenderType))
                button->ShortenCoolDown(kBlueCrystalCooldown);
            break;
        case CrystalManager::kGreen:
            crystalUpgd = CrystalManager::kGreen;
            // This doubles the current maximum, so it must run once per dragon: 300 becomes 600,
            // and a second call would make it 1200.
            if (HealthControl* health = Health()) health->SetMax(2 * health->GetMax());
            break;
        default:
            break;
    }
}

void Defender_Crystal::AnimateHit() { AnimateHitWearing(crystalUpgd); }

void Defender_Crystal::SetSpawningSound() {
    if (SoundBoard* board = SoundBoard::instance.Get()) spawningSound = board->crystalBorn;
}

// isDead is cleared because CheckForAttack would otherwise drop the look before it reached the
// lane test. The dragon must also be standing still on a valid lane for the added entry to take
// effect.
void Defender_Crystal::ExternalCallShine() {
    isDead = false;
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->AddEmptyEntryOnLane(myLane);
}

}  // namespace kivalor
