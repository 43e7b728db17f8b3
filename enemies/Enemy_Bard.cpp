/*
 * Runs the bard as a small state machine: each frame WalkConditions either walks it in or, once it
 * stands at kStandX, starts a sequence to sing, change lane or flee. isSinging and isMoving hold
 * that decision back while a sequence is at work. Sing raises the buff events and runs MakeSong
 * beside itself for the tunes, then hands over to ChangeLaneOrFlee. The choices rest on the
 * spawner's lane lists, in which the bard counts itself, so "more than one" means company.
 * DeathSequence cuts in at any point and must undo by hand what the stopped sequences would have
 * ended.
 */
#include "enemies/Enemy_Bard.h"

#include "audio/SoundBoard.h"
#include "battle/EnemySpawner.h"
#include "combat/CombatantIds.h"
#include "combat/FootSoldierRig.h"
#include "combat/HealthControl.h"
#include "enemies/BardRig.h"
#include "engine/Animator.h"
#include "engine/Body2D.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/GridController.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"

namespace kivalor {

namespace {
using Rig = FootSoldierRig;
constexpr int kLowestLane = 1;
constexpr int kHighestLane = 5;

void PlayVoice(const engine::AudioClipRef& clip) {
    if (SoundBoard* board = SoundBoard::instance.Get(); board != nullptr && clip) board->PlayVoice(clip, 0, {0, 0}, 1);
}
}  // namespace

Enemy_Bard::Enemy_Bard() {
    baseMoveSpeed = 0.35f;
    attackInterval = 2;
    attackDamage = 10;
}

// ---- the field as the bard sees it ----

int Enemy_Bard::LaneCount(int lane) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    // A missing spawner or a lane outside the list counts as empty, so callers need no checks of
    // their own.
    if (spawner == nullptr || lane < 0 || lane >= static_cast<int>(spawner->enemiesOnLane.size())) return 0;
    return static_cast<int>(spawner->enemiesOnLane[static_cast<std::size_t>(lane)].size());
}

int Enemy_Bard::FieldTotal() {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return 0;
    int total = 0;
    for (const auto& lane : spawner->enemiesOnLane) total += static_cast<int>(lane.size());
    return total;
}

bool Enemy_Bard::LaneDefended(int lane) {
    GridController* grid = GridController::instance.Get();
    if (grid == nullptr || lane < 0 || lane >= static_cast<int>(grid->DefenderLane.size())) return false;
    return !grid->DefenderLane[static_cast<std::size_t>(lane)].empty();
}

// ---- entering the field ----

void Enemy_Bard::OnFirstFrame() {
    Enemy::OnFirstFrame();
    // A notebook already past kNotebookUnseen is left alone.
    if (GameSettings::NotebookIndex() <= kNotebookUnseen) {
        if (Notebook* notebook = Notebook::instance.Get()) notebook->SetMaxIndex(kNotebookPage);
    }
}

void Enemy_Bard::OnUpdate() { WalkConditions(); }

void Enemy_Bard::WalkConditions() {
    if (isDead || isSinging) return;
    if (transform().Position().x > kStandX) {
        Walk();
        return;
    }
    if (isMoving) return;
    // Company in its own lane is reason enough to sing, guarded or not. With others only
    // elsewhere, the lane's guard decides: alone in lane 3 with two soldiers in lane 2, it has a
    // lane count of 1 and a field total of 3, so it moves if a dragon guards lane 3 and sings
    // there if none does.
    if (LaneCount(myLane) > 1) {
        StartSequence(Sing());
    } else if (FieldTotal() > 1) {
        StartSequence(LaneDefended(myLane) ? ChangeLaneOrFlee() : Sing());
    } else {
        // Alone on the field: in an unguarded lane it waits for the rest of the wave.
        EnemySpawner* spawner = EnemySpawner::instance.Get();
        const bool moreToCome = spawner != nullptr && spawner->enemiesLeftToSpawnWave > 0;
        if (!(moreToCome && !LaneDefended(myLane))) StartSequence(ChangeLaneOrFlee());
    }
}

// ---- the song ----

bool Enemy_Bard::SongGoesOn(float healthAtStart) const {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    const bool othersAlive = spawner != nullptr && spawner->enemiesAlive > 1;
    // The same conditions that let WalkConditions start a song also keep it going, so it ends by
    // itself when the company is gone.
    const bool useful = LaneCount(myLane) > 1 || (!LaneDefended(myLane) && othersAlive);
    const HealthControl* health = myHealthControl.Get();
    // Any hit since the song began breaks it off.
    return useful && health != nullptr && health->GetCurrent() == healthAtStart;
}

engine::Sequence Enemy_Bard::Sing() {
    isSinging = true;
    const HealthControl* health = myHealthControl.Get();
    // Health is noted before the wind-up, so a hit during that half second already ends the song
    // before the first buff.
    const float healthAtStart = health != nullptr ? health->GetCurrent() : 0;
    if (engine::Body2D* body = rigidBody.Get()) body->SetVelocity({0, 0});
    if (engine::Animator* a = animator.Get()) {
        a->SetBool(Rig::kRun, false);
        a->SetBool(BardRig::kSing, true);
    }
    co_await engine::WaitSeconds{kSongWindUp};
    if (engine::ParticleSystem* notes = songNotes.Get()) notes->Play();
    // MakeSong loops on isSinging, which therefore has to be true before it starts.
    StartSequence(MakeSong());
    ReportSong("start");
    songOn = true;
    while (SongGoesOn(healthAtStart)) {
        // The event is raised again on every pass, six frames apart, while buffOn lets the trace
        // report it just once.
        activateMagicBuff.Invoke();
        if (!buffOn) {
            ReportBuff(true);
            buffOn = true;
        }
        co_await engine::WaitFrames{kSongCheckFrames};
    }
    const HealthControl* now = myHealthControl.Get();
    EndSong(now != nullptr && now->GetCurrent() != healthAtStart);
    StartSequence(ChangeLaneOrFlee());
    // Cleared only after the move has been started; this also ends MakeSong's loop, which then
    // stops the voice.
    isSinging = false;
}

void Enemy_Bard::EndSong(bool interrupted) {
    if (engine::Animator* a = animator.Get()) a->SetBool(BardRig::kSing, false);
    if (engine::ParticleSystem* notes = songNotes.Get()) notes->Stop(true);
    endMagicBuff.Invoke();
    ReportSongEnd(interrupted ? "interrupted" : "stop");
}

// Clearing both flags makes a repeated call silent, so a bard that dies after its song has ended
// does not report that end twice.
void Enemy_Bard::ReportSongEnd(const char* how) {
    if (songOn) ReportSong(how);
    if (buffOn) ReportBuff(false);
    songOn = buffOn = false;
}

engine::Sequence Enemy_Bard::MakeSong() {
    while (isSinging && !songs.empty()) {
        SoundBoard* board = SoundBoard::instance.Get();
        if (board == nullptr) break;
        const engine::AudioClipRef song =
            songs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(songs.size())))];
        songID = board->PlayVoiceAndGetID(song, 0, false);
        double left = song ? song->Length() : 0;
        // At least a frame a tune: a missing clip must not spin the loop.
        do {
            co_await engine::NextFrame();
            // The tune's length is counted down frame by frame instead of waited out in one go, so
            // the end of the song cuts it short.
            left -= engine::Time::DeltaTime();
        } while (left > 0 && isSinging);
    }
    StopSongVoice();
}

void Enemy_Bard::StopSongVoice() const {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->StopVoice(songID);
}

// ---- moving on ----

int Enemy_Bard::ChooseLaneToGo() const {
    // Counting down from the highest lane with a strict comparison gives ties to the higher one:
    // from lane 3, with two soldiers each in lanes 5 and 2, it picks 5. If all its company is in
    // its own lane, chosen stays 0 and it flees.
    if (FieldTotal() > 1) {
        int chosen = 0;
        int most = 0;
        for (int lane = kHighestLane; lane >= kLowestLane; --lane) {
            if (lane == myLane) continue;
            const int count = LaneCount(lane);
            if (count > most) {
                most = count;
                chosen = lane;
            }
        }
        return chosen;
    }
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr || spawner->enemiesLeftToSpawnWave <= 0) return 0;
    std::vector<int> free;
    for (int lane = kHighestLane; lane >= kLowestLane; --lane) {
        // Its own lane is not left out here. If that one is drawn, the walk in ChangeLaneOrFlee
        // ends at once and the bard is entered again where it stands.
        if (!LaneDefended(lane)) free.push_back(lane);
    }
    if (free.empty()) return 0;
    return free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
}

engine::Sequence Enemy_Bard::ChangeLaneOrFlee() {
    if (!isMoving) {
        isMoving = true;
        laneToGo = ChooseLaneToGo();
    }
    if (laneToGo == 0) {
        const engine::Vec3 at = transform().Position();
        engine::Trace::Event("bard_flee", {{"id", CombatantIds::Of(gameObject())}, {"x", at.x}, {"y", at.y}});
        Flee();
        PlayVoice(scared);
        co_return;  // still moving: it decides nothing more
    }
    co_await engine::WaitSeconds{kLaneChangePause};
    if (engine::Animator* a = animator.Get()) a->SetBool(Rig::kRun, true);
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    // It leaves the old lane's list before walking and joins the new one on arrival, so on the way
    // neither lane counts it as company.
    if (spawner != nullptr) spawner->RemoveEnemyOnLane(*this, myLane, false);
    const int from = myLane;
    while (myLane != laneToGo) {
        if (isDead) {
            isMoving = false;
            co_return;
        }
        const float y = transform().Position().y;
        if (laneToGo > myLane) {
            addWalkUp = true;
            // Lanes lie at whole heights equal to their numbers. Going from 2 to 4, myLane stays 2
            // until y reaches 4; lane 3 is passed without being entered.
            if (y >= static_cast<float>(laneToGo)) myLane = laneToGo;
        } else {
            addWalkDown = true;
            if (y <= static_cast<float>(laneToGo)) myLane = laneToGo;
        }
        if (myLane != laneToGo) co_await engine::NextFrame();
    }
    if (transform().Position().x <= kStandX) {
        if (engine::Animator* a = animator.Get()) a->SetBool(Rig::kRun, false);
    }
    // Looked up afresh, since frames have gone by in the walk and the earlier pointer may no
    // longer hold.
    spawner = EnemySpawner::instance.Get();
    if (spawner != nullptr) spawner->AddEnemyOnLane(*this, myLane, true);
    engine::Trace::Event("bard_lane", {{"id", CombatantIds::Of(gameObject())}, {"from", from}, {"to", myLane}});
    co_await engine::WaitSeconds{kLaneChangePause};
    // isMoving stays set through the second pause, so WalkConditions decides nothing new until
    // that is over.
    isMoving = false;
}

// ---- reactions ----

void Enemy_Bard::AnimateHit() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(Rig::kHit);
}

void Enemy_Bard::DeathSequence(bool onScreenDeath) {
    if (fallen) return;  // once: a second call would stop the base's meat drop
    fallen = true;
    // Both flags are read first, because the steps below change the state they describe.
    const bool wasFleeing = flee;
    const bool wasSinging = isSinging;
    // Stopping the sequences also stops Sing before it reaches EndSong, so the buff has to be
    // ended here or it would outlive the singer.
    endMagicBuff.Invoke();
    StopAllSequences();
    // The tune and its notes end with it, rather than playing on over the body.
    StopSongVoice();
    if (engine::ParticleSystem* notes = songNotes.Get()) notes->Stop(true);
    if (wasSinging) {
        isSinging = false;
        ReportSongEnd("interrupted");
    }
    Enemy::DeathSequence(onScreenDeath);
    // This follows the base's sequence so that a kDieBack trigger raised there is withdrawn and
    // the runaway falls forwards.
    if (wasFleeing) {
        if (engine::Animator* a = animator.Get()) {
            a->ResetTrigger(Rig::kDieBack);
            a->SetBool(BardRig::kDieFront, true);
        }
    }
}

// ---- voices ----

void Enemy_Bard::PlayRandomShout() {
    SoundBoard* board = SoundBoard::instance.Get();
    if (board == nullptr || songs.empty()) return;
    // The returned id is dropped: songID goes on naming the song's own tune, the one StopSongVoice
    // ends.
    board->PlayVoiceAndGetID(songs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(songs.size())))],
                             0, false);
}

void Enemy_Bard::PlayRandomDeath() { PlayVoice(dead); }

void Enemy_Bard::ReportSong(const char* what) const {
    engine::Trace::Event("song", {{"id", CombatantIds::Of(gameObject())}, {"do", what}, {"lane", myLane}});
}

void Enemy_Bard::ReportBuff(bool on) const {
    engine::Trace::Event("buff", {{"on", on}, {"by", CombatantIds::Of(gameObject())}});
}

}  // namespace kivalor
