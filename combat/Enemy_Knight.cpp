/*
 * Walks a foot soldier on in each frame in which it is neither dead nor fighting, and lets named
 * animation events drive the rest. The swing's sound and the paladin's shock waves are handled
 * here, while other event names pass on to the base Enemy. The rank in type picks the voice clips,
 * the attack sound and the notebook page. The shock waves run as a sequence over several frames,
 * separate from the per-frame update.
 */
#include "combat/Enemy_Knight.h"

#include "audio/SoundBoard.h"
#include "combat/FootSoldierRig.h"
#include "diagnostics/CameraShake.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"

namespace kivalor {

namespace {
using Clip = engine::AudioClipRef SoundBoard::*;

// Per rank (soldier, heavy, knight, paladin): the three entry shouts and the three death cries.
constexpr Clip kShouts[4][3] = {
    {&SoundBoard::soldierEnter1, &SoundBoard::soldierEnter2, &SoundBoard::soldierEnter3},
    {&SoundBoard::heavyEnter1, &SoundBoard::heavyEnter2, &SoundBoard::heavyEnter3},
    {&SoundBoard::knightEnter1, &SoundBoard::knightEnter2, &SoundBoard::knightEnter3},
    {&SoundBoard::paladinEnter1, &SoundBoard::paladinEnter2, &SoundBoard::paladinEnter3},
};
constexpr Clip kDeaths[4][3] = {
    {&SoundBoard::soldierDie1, &SoundBoard::soldierDie2, &SoundBoard::soldierDie3},
    {&SoundBoard::heavyDie1, &SoundBoard::heavyDie2, &SoundBoard::heavyDie3},
    {&SoundBoard::knightDie1, &SoundBoard::knightDie2, &SoundBoard::knightDie3},
    {&SoundBoard::paladinDie1, &SoundBoard::paladinDie2, &SoundBoard::paladinDie3},
};
// Notebook progress at or below which a rank's first appearance opens its page.
constexpr int kKnightUnseen = Enemy_Knight::kKnightPage - 1;
constexpr int kPaladinUnseen = Enemy_Knight::kPaladinPage - 1;
}  // namespace

// A knight met at notebook index 5 raises it to 6. At index 6 or above, page stays 0 and the
// notebook is left alone, as it is for soldiers and heavies.
void Enemy_Knight::OnFirstFrame() {
    Enemy::OnFirstFrame();
    int page = 0;
    if (type == KnightType::Knight && GameSettings::NotebookIndex() <= kKnightUnseen) page = kKnightPage;
    if (type == KnightType::Paladin && GameSettings::NotebookIndex() <= kPaladinUnseen) page = kPaladinPage;
    if (page == 0) return;
    if (Notebook* notebook = Notebook::instance.Get()) notebook->SetMaxIndex(page);
}

void Enemy_Knight::OnUpdate() {
    if (!isDead && !isAttacking) Walk();
}

void Enemy_Knight::OnAnimationEvent(std::string_view eventName) {
    if (eventName == FootSoldierRig::kPlayAttackSound)
        PlayAttackSound();
    else if (eventName == FootSoldierRig::kPaladinAttack)
        PaladinAttack();
    else
        Enemy::OnAnimationEvent(eventName);
}

void Enemy_Knight::PlayRandomShout() { PlayRankClip(false); }

void Enemy_Knight::PlayRandomDeath() { PlayRankClip(true); }

// Rank and n both count from 1 while the tables count from 0: a paladin's death with n = 2 reads
// kDeaths[3][1], paladinDie2. Range must exclude its upper bound, because n = 4 would read past
// the three clips.
void Enemy_Knight::PlayRankClip(bool death) const {
    int n = engine::Random::Range(1, 4);
    int rank = static_cast<int>(type);
    SoundBoard* board = SoundBoard::instance.Get();
    if (rank < 1 || rank > 4 || board == nullptr) return;
    Clip clip = (death ? kDeaths : kShouts)[rank - 1][n - 1];
    board->PlayVoice(board->*clip, 0, {0, 0}, 1);
}

void Enemy_Knight::PlayAttackSound() const {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board == nullptr) return;
    if (type == KnightType::Paladin) {
        // The paladin's two battle cries take turns, about a second each.
        bool first = engine::Mathf::PingPong(static_cast<float>(engine::Time::GameTime()), 2) > 1;
        // The value climbs from 0 to 2 and falls back over four game seconds: a swing at 2.5 s
        // gives 1.5 and plays paladinAttack1, one at 3.5 s gives 0.5 and plays paladinAttack2.
        board->PlayVoice(first ? board->paladinAttack1 : board->paladinAttack2, 0, {0, 0}, 1);
    } else {
        board->PlaySFX(board->swordSFX1, 0, 1);
    }
}

void Enemy_Knight::PaladinAttack() { StartSequence(PaladinShockwave()); }

engine::Sequence Enemy_Knight::PaladinShockwave() {
    // Taken once, so a paladin moved during the sequence doesn't shift the later waves. From x =
    // 4.9 on lane 4 it rounds to 5, and the waves appear at x = 4, 3 and 2.
    engine::Vec3 point{engine::Mathf::RoundToEven(transform().Position().x), static_cast<float>(myLane), 0};
    engine::Scene& scene = gameObject().GetScene();
    for (int i = 0; i < kShockWaves; ++i) {
        point.x -= 1;
        // A wave outlives the 0.2 s gap by 0.1 s, so neighbouring waves overlap briefly.
        if (paladinShockWave.Valid()) scene.Destroy(scene.Instantiate(paladinShockWave, point), kShockWaveLife);
        if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && shockWaveSound) {
            board->PlaySFX(shockWaveSound, 0, 1);
        }
        if (CameraShake* shake = CameraShake::instance.Get()) {
            shake->Shake(kShockShakeSeconds, kShockShakeStrength, 0, true);
        }
        // This frame's step counts first, then one frame at a time.
        for (float t = engine::Time::DeltaTime(); t < kShockWaveGap; t += engine::Time::DeltaTime()) {
            // At 0.06 s a frame this waits three frames between waves. A frame of 0.2 s or longer
            // skips the wait, and the next wave goes out in the same frame.
            co_await engine::NextFrame();
        }
    }
}

}  // namespace kivalor
