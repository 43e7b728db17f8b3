/*
 * Repeats a timed attack while the dragon's lane list holds an entry. OnUpdate starts Attack when
 * the dragon is idle; Attack picks the facing, sets the trigger and waits out the interval, and
 * the fireball leaves from AnimationAttackEvent_1. Damage and colour are static, so a crystal
 * applied through one Ruby changes them for all.
 */
#include "dragons/Defender_Ruby.h"

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "field/DefenderButton.h"
#include "field/DragonRigs.h"
#include "field/FieldGeometry.h"
#include "field/UIManager.h"
#include "progression/CrystalManager.h"

namespace kivalor {

// The shared values go back to their base before the base set-up, so a crystal applied during it
// is kept. Without the reset, the red crystal's 175 would carry over to later Rubies.
void Defender_Ruby::SetUp() {
    atkDamage = kBaseDamage;
    crystalUpgd = -1;
    Defender::SetUp();
}

void Defender_Ruby::OnUpdate() {
    // isAttacking stays set for the whole interval, which keeps a second Attack from starting over
    // the first.
    if (!isDead && !isAttacking && !isMoving) CheckForAttack();
}

void Defender_Ruby::CheckForAttack() {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr || !FieldGeometry::IsLane(myLane)) return;
    if (!spawner->enemiesOnLane[myLane].empty()) StartSequence(Attack());
}

engine::Sequence Defender_Ruby::Attack() {
    isAttacking = true;
    turnBack = false;
    // Nearest the cave first.
    const Enemy* nearest = EnemySpawner::instance->SortLaneNearestFirst(myLane);
    // A Ruby at x 4 with its nearest enemy at x 2 turns to scale -1, and AnimationAttackEvent_1
    // passes that scale on with the shot.
    if (nearest != nullptr && nearest->transform().Position().x < transform().Position().x) {
        turnBack = true;
        transform().SetLocalScale({-1, 1, 1});
    } else {
        transform().SetLocalScale({1, 1, 1});
    }
    if (engine::Animator* a = animator.Get()) a->SetTrigger(RubyRig::kAttack);
    co_await engine::WaitSeconds{attackInterval};
    // Fetched afresh because the spawner may have gone during the wait; a missing one counts as an
    // empty lane.
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    bool laneEmpty = spawner == nullptr || spawner->enemiesOnLane[myLane].empty();
    // With enemies still on the lane the facing is left alone, since the next Attack chooses it
    // anew.
    if (laneEmpty && turnBack) transform().SetLocalScale({1, 1, 1});
    isAttacking = false;
}

void Defender_Ruby::AnimationAttackEvent_1() {
    if (ProjectileControl::ShootFromPool(projectile, firepoint.Get(), transform().LocalScale().x) == nullptr) return;
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->rubyFire, 0, 1);
}

void Defender_Ruby::AnimationPlayAttackVoice() {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayVoice(board->rubyPew, 0, {0, 0}, 1);
}

void Defender_Ruby::SetSpawningSound() {
    if (SoundBoard* board = SoundBoard::instance.Get()) spawningSound = board->defenderBorn;
}

void Defender_Ruby::SetCrystalUpgrade() {
    int colour = CrystalManager::ColourOf(myDefenderType);
    if (colour == CrystalManager::kNone) return;
    // The list is rebuilt before the colour is applied because blue plays the entry at index 1, so
    // the order in which the search returns the particle systems matters.
    particles.clear();
    for (auto* p : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) particles.emplace_back(p);
    ApplyCrystalUpgrade(colour);
}

void Defender_Ruby::ApplyCrystalUpgrade(int colourIndex) {
    switch (colourIndex) {
        case 0:
            crystalUpgd = 0;
            atkDamage = kRedCrystalDamage;
            break;
        case 1: {
            crystalUpgd = 1;
            // The wait drops from 2 s to 1.25 s from the next attack on; one already waiting keeps
            // the interval it began with.
            attackInterval = kBlueCrystalInterval;
            moveSpeed = kBlueCrystalMoveSpeed;
            if (particles.size() > 1) {
                if (engine::ParticleSystem* aura = particles[1].Get()) aura->Play();
            }
            runTrigger = RubyRig::kRunFast;
            if (DefenderButton* button = UIManager::ButtonOfKind(myDefenderType))
                button->ShortenCoolDown(kBlueCrystalCooldown);
            break;
        }
        case 2:
            crystalUpgd = 2;
            // Doubles whatever the maximum is now, so a second call on the same Ruby would double
            // it again.
            if (HealthControl* health = Health()) health->SetMax(2 * health->GetMax());
            break;
        default:
            break;
    }
}

void Defender_Ruby::AnimateHit() { AnimateHitWearing(crystalUpgd); }

}  // namespace kivalor
