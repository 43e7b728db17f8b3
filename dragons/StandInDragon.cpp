#include "dragons/StandInDragon.h"

#include "audio/SoundBoard.h"
#include "field/Egg.h"

namespace kivalor {

void StandInDragon::SetSpawningSound() {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board == nullptr) return;
    switch (myDefenderType) {
        case Egg::Emerald:
            spawningSound = board->emeraldBorn;
            break;
        case Egg::Tornado:
            spawningSound = board->tornadoBorn;
            break;
        case Egg::Topaz:
            spawningSound = board->topazBorn;
            break;
        default:
            spawningSound = board->defenderBorn;
            break;
    }
}

// Only the Emerald's rig sends its voice: a gulp with every heave of its spew.
void StandInDragon::AnimationPlayAttackVoice() {
    if (myDefenderType != Egg::Emerald) return;
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlayVoice(board->emeraldVomit, 0, {0, 0}, 1);
}

}  // namespace kivalor
