/*
 * Runs a growth timer that ripens one piece of meat at a time, and turns a tap on ripe meat into
 * points. Picking takes two steps: Pick clears the ripe flag and starts the collect animation,
 * whose event calls PlayPluck, and that adds the points. Damage goes through HealthControl, which
 * calls back into AnimateHit and DeathSequence once WireHealth has set them. The crystal colour is
 * shared by the whole class, while growth time and health are changed on each plant. Start and
 * death keep GridController's plant count in step.
 */
#include "field/MeatPlant.h"

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "combat/CombatantIds.h"
#include "combat/HealthControl.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/Egg.h"
#include "field/FieldGeometry.h"
#include "field/FieldPieceRigs.h"
#include "field/GridController.h"
#include "field/PointManager.h"
#include "progression/CrystalManager.h"

namespace kivalor {

// The callbacks capture nothing and look the plant up on the bearer they are handed, so a bearer
// without a MeatPlant is passed over.
void MeatPlant::WireHealth(HealthControl& health) {
    health.AnimateHit = [](engine::GameObject& bearer) {
        if (auto* p = bearer.GetComponent<MeatPlant>()) p->AnimateHit();
    };
    health.CallDeathSequence = [](engine::GameObject& bearer) {
        if (auto* p = bearer.GetComponent<MeatPlant>()) p->DeathSequence();
    };
}

void MeatPlant::OnFirstFrame() {
    // The colour is static and outlives a plant, so it is cleared before the current crystal is
    // applied; otherwise an earlier colour would stay when none applies now.
    crystalUpgd = -1;
    // Paired with the decrement in DeathSequence.
    ++GridController::plantCount;
    pointManager = PointManager::instance;
    const engine::Vec3 at = transform().Position();
    if (engine::SortingGroup* group = sortingGroup.Get()) group->sortingOrder = FieldGeometry::DefenderOrder(at.y);
    // On every day: the crystals are those the crystal screen last loaded (none before day 19).
    ApplyCrystalUpgrade(CrystalManager::ColourOf(myDefenderType));
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->meatPlant, 0, 1);
    engine::Trace::Event("hatch", {{"kind", Egg::Name(myDefenderType)},
                                   {"x", engine::Mathf::RoundToEvenInt(at.x)},
                                   {"y", FieldGeometry::Lane(at.y)},
                                   {"lane", FieldGeometry::Lane(at.y)},
                                   {"id", CombatantIds::Of(gameObject())}});
}

// The factors multiply the current growthTime, so a second call would compound them. From the
// default 10 seconds, red gives 15 and blue gives 6.
void MeatPlant::ApplyCrystalUpgrade(int colourIndex) {
    switch (colourIndex) {
        case 0:
            crystalUpgd = 0;
            growthTime *= kRedGrowthFactor;
            break;
        case 1:
            crystalUpgd = 1;
            growthTime *= kBlueGrowthFactor;
            break;
        case 2:
            crystalUpgd = 2;
            if (auto* health = GetComponent<HealthControl>()) {
                health->SetMax(kGreenCrystalHealth);
                health->showBar = true;
            }
            if (engine::GameObject* bar = healthBarHolder.Get()) bar->SetActive(true);
            break;
        default:
            break;
    }
}

void MeatPlant::OnUpdate() {
    // The timer stands still while ripe meat waits, so an unpicked plant stores up no further
    // pieces.
    if (hasMeat || isDead || GameStatus::gameOver) return;
    timer += engine::Time::DeltaTime();
    if (timer < growthTime) return;
    hasMeat = true;
    // Time past growthTime is dropped, so the next piece takes a full interval counted from the
    // pick.
    timer = 0;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(MeatPlantRig::kHasMeat, true);
        a->SetTrigger(MeatPlantRig::kGrow);
    }
}

void MeatPlant::OnPointerPress() { Pick(); }

void MeatPlant::Pick() {
    if (!hasMeat || isDead) return;
    // Cleared before the animation starts, so a second tap during it can't collect the same piece
    // again.
    hasMeat = false;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(MeatPlantRig::kHasMeat, false);
        a->SetTrigger(MeatPlantRig::kCollect);
    } else {
        PlayPluck();  // no animation to call it
    }
}

void MeatPlant::OnAnimationEvent(std::string_view eventName) {
    if (eventName == MeatPlantRig::kPlayPop)
        PlayPop();
    else if (eventName == MeatPlantRig::kPlayPluck)
        PlayPluck();
}

void MeatPlant::PlayPop() {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->meatPop, 0, 1);
}

// This is where the meat is really added, so the collect animation must raise its event once for
// each pick. The counter found at the first frame is used, or the current instance if that handle
// is empty.
void MeatPlant::PlayPluck() {  // NOLINT(readability-make-member-function-const): it adds to the meat
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->meatPluck, 0, 1);
    PointManager* points = pointManager.Get() != nullptr ? pointManager.Get() : PointManager::instance.Get();
    if (points != nullptr) points->AddPoints(pointsPerMeat);
}

void MeatPlant::OnTriggerBegin(engine::Collider& other) { SpellHit(other.gameObject()); }

void MeatPlant::OnParticleHit(engine::GameObject& particleObject) { SpellHit(particleObject); }

// Triggers and particles both end here, and each accepted contact costs kSpellDamage. Objects
// without the Spell tag do nothing.
void MeatPlant::SpellHit(const engine::GameObject& source) {
    if (isDead || !source.TagContains("Spell")) return;
    if (auto* health = GetComponent<HealthControl>()) health->TakeDamage(kSpellDamage);
}

void MeatPlant::AnimateHit() {  // NOLINT(readability-make-member-function-const): its own rig
    if (crystalUpgd == 2) {
        if (engine::ParticleSystem* p = greenCrystalHit.Get()) p->Play();
    }
    if (engine::Animator* a = animator.Get()) a->SetTrigger(MeatPlantRig::kHit);
}

void MeatPlant::DeathSequence() {
    // Only red has its own burst; the other colours and no crystal share the plain one.
    engine::ParticleSystem* burst = crystalUpgd == 0 ? poisonExplosionUpgrade.Get() : poisonExplosion.Get();
    if (burst != nullptr) {
        burst->gameObject().SetActive(true);
        burst->Play();
    }
    // Set at once, because the object stays for another kBodyRemovalDelay seconds while the death
    // plays, and must not grow, be picked or take spell hits meanwhile. Unpicked meat is lost.
    isDead = true;
    hasMeat = false;
    if (engine::Animator* a = animator.Get()) a->SetTrigger(MeatPlantRig::kDeath);
    --GridController::plantCount;
    // The plant's square stayed reserved since it was laid: it is free now.
    const engine::Vec3 at = transform().Position();
    GridController::FreeSpaceOnGrid(at);
    engine::Trace::Event("defender_gone", {{"kind", Egg::Name(myDefenderType)},
                                           {"x", engine::Mathf::RoundToEvenInt(at.x)},
                                           {"y", FieldGeometry::Lane(at.y)},
                                           {"id", CombatantIds::Of(gameObject())}});
    gameObject().GetScene().Destroy(gameObject(), kBodyRemovalDelay);
}

}  // namespace kivalor
