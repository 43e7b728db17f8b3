#include "dragons/Defender_Ruby.h"

#include <algorithm>

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "engine/Animator.h"
#include "engine/Transform.h"
#include "field/BarRigs.h"
#include "field/DefenderButton.h"
#include "field/DragonRigs.h"
#include "field/FieldGeometry.h"
#include "field/UIManager.h"
#include "progression/CrystalManager.h"

namespace kivalor {

void Defender_Ruby::SetUp() {
    atkDamage = kBaseDamage;
    crystalUpgd = -1;
    Defender::SetUp();
}

void Defender_Ruby::OnUpdate() {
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
    auto& lane = EnemySpawner::instance->enemiesOnLane[myLane];
    // Nearest the cave first; entries whose enemy is gone sort to the front.
    std::sort(lane.begin(), lane.end(), [](const engine::Handle<Enemy>& a, const engine::Handle<Enemy>& b) {
        const Enemy* ea = a.Get();
        const Enemy* eb = b.Get();
        if (ea == nullptr || eb == nullptr) return ea == nullptr && eb != nullptr;
        return ea->CompareTo(*eb) < 0;
    });
    const Enemy* nearest = lane.empty() ? nullptr : lane.front().Get();
    if (nearest != nullptr && nearest->transform().Position().x < transform().Position().x) {
        turnBack = true;
        transform().SetLocalScale({-1, 1, 1});
    } else {
        transform().SetLocalScale({1, 1, 1});
    }
    if (engine::Animator* a = animator.Get()) a->SetTrigger(RubyRig::kAttack);
    co_await engine::WaitSeconds{attackInterval};
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    bool laneEmpty = spawner == nullptr || spawner->enemiesOnLane[myLane].empty();
    if (laneEmpty && turnBack) transform().SetLocalScale({1, 1, 1});
    isAttacking = false;
}

void Defender_Ruby::AnimationAttackEvent_1() {
    ProjectileControl* shot = nullptr;
    for (auto& p : projectile) {
        if (ProjectileControl* candidate = p.Get(); candidate != nullptr && candidate->IsFree()) {
            shot = candidate;
            break;
        }
    }
    if (shot == nullptr) shot = projectile[0].Get();  // both busy: the first is shot again
    if (shot == nullptr) return;
    if (engine::GameObject* from = firepoint.Get()) shot->transform().SetPosition(from->transform().Position());
    shot->Shoot({transform().LocalScale().x == -1 ? -1.0f : 1.0f, 0});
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
            attackInterval = kBlueCrystalInterval;
            moveSpeed = kBlueCrystalMoveSpeed;
            if (particles.size() > 1) {
                if (engine::ParticleSystem* aura = particles[1].Get()) aura->Play();
            }
            runTrigger = RubyRig::kRunFast;
            if (DefenderButton* button = UIManager::ButtonOfKind(myDefenderType)) {
                button->myCoolDown = kBlueCrystalCooldown;
                if (engine::Animator* a = button->myAnimator.Get())
                    a->SetFloat(EggButtonRig::kCooldownSpeed, 1 / kBlueCrystalCooldown);
            }
            break;
        }
        case 2:
            crystalUpgd = 2;
            if (HealthControl* health = Health()) health->SetMax(2 * health->GetMax());
            break;
        default:
            break;
    }
}

void Defender_Ruby::AnimateHit() {
    if (crystalUpgd == 2) {
        if (engine::ParticleSystem* p = greenCrystalHit.Get()) p->Play();
    }
    Defender::AnimateHit();
}

void Defender_Ruby::DeathSequence() { Defender::DeathSequence(); }

}  // namespace kivalor
