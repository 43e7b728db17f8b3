/*
 * Picks the hatching sound for the dragon's kind from the shared sound board; without a board,
 * spawningSound keeps the value it had.
 */
#include "dragons/StandInDragon.h"

#include "audio/SoundBoard.h"
#include "field/Egg.h"

namespace kivalor {

void StandInDragon::SetSpawningSound() {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board == nullptr) return;
    switch (myDefenderType) {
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

}  // namespace kivalor
