#include "dragons/Defender_Emerald.h"

#include "audio/SoundBoard.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "field/DefenderButton.h"
#include "field/DragonRigs.h"
#include "field/FieldGeometry.h"
#include "field/UIManager.h"
#include "progression/CrystalManager.h"

namespace kivalor {

namespace {
constexpr const char* kNewDefenderScene = "NewDefender";
}  // namespace

// The Emerald is no placed dragon: no material copy, no birth sound, and it keeps its life bar.
void Defender_Emerald::OnCreate() { instance = this; }

void Defender_Emerald::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// Nor does it listen for the day's end, take a square's name or look for its crystal at once: the
// crystal screen applies it when confirmed.
void Defender_Emerald::SetUp() {
    crystalUpgd = -1;
    if (gameObject().GetScene().Name() == kNewDefenderScene) {
        // Hatched on its square there: drawn in its row like any dragon.
        SetOrder(FieldGeometry::DefenderOrder(transform().Position().y));
        SetSpawningSound();
        if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(spawningSound, 0, 1);
    }
}

void Defender_Emerald::SetCrystalUpgrade() { ApplyCrystalUpgrade(CrystalManager::ColourOf(kMyDefenderType)); }

void Defender_Emerald::ApplyCrystalUpgrade(int colourIndex) {
    switch (colourIndex) {
        case 0:
        case 2:
            crystalUpgd = colourIndex;
            break;
        case 1:
            crystalUpgd = 1;
            if (DefenderButton* button = UIManager::ButtonOfKind(kMyDefenderType))
                button->ShortenCoolDown(kBlueCrystalCooldown);
            break;
        default:
            break;
    }
}

void Defender_Emerald::AnimationPlayAttackVoice() {
    if (voicePlayed) return;
    voicePlayed = true;
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayVoice(board->emeraldVomit, 0, {0, 0}, 1);
}

void Defender_Emerald::SetSpawningSound() {
    if (SoundBoard* board = SoundBoard::instance.Get()) spawningSound = board->emeraldBorn;
}

// Its defeat is a pose only: nothing is freed or destroyed.
void Defender_Emerald::DeathSequence() {
    isDead = true;
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(EmeraldRig::kAttack, false);
        a->SetTrigger(EmeraldRig::kDead);
        a->SetBool(EmeraldRig::kLookSad, true);
    }
}

}  // namespace kivalor
