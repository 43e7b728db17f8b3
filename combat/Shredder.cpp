/*
 * Answers an enemy's entry into the trigger with a shake, two queen sounds and a lost life, unless
 * the game is already over.
 */
#include "combat/Shredder.h"

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "combat/Enemy.h"
#include "diagnostics/CameraShake.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace kivalor {

void Shredder::OnFirstFrame() { soundBoard = gameObject().GetScene().FindObjectOfType<SoundBoard>(); }

void Shredder::OnTriggerBegin(engine::Collider& other) {
    if (GameStatus::gameOver) return;
    // The search goes up through the parents, so a collider on a child of the enemy counts too.
    if (other.gameObject().GetComponentInParent<Enemy>() == nullptr) return;
    if (CameraShake* shake = CameraShake::instance.Get()) shake->Shake(kShakeSeconds, kShakeStrength, 0, true);
    if (SoundBoard* board = soundBoard.Get()) {
        board->PlaySFX(board->queenHitSFX, 0, 1);
        board->PlaySFX(board->queenSFX1, kQueenCryDelay, 1);
    }
    if (GameStatus* status = GameStatus::instance.Get()) status->TakeLife();
}

}  // namespace kivalor
