/*
 * Turns the day's wave records into enemies on lanes and keeps count of those alive. SpawnAllWaves
 * alternates AnnounceWave, which sets enemiesInWave, and SendWave, which picks the lanes and hands
 * each record to Send; Send starts a countdown to the enemy and, if wanted, a lane alarm that
 * shares one Arrival with it. The overloads that take a wave index need the same order,
 * announcement first. Countdowns and alarms run on the spawner, the schedule itself on the level
 * status. endOfWaves and enemiesAlive together tell the level status when the field is clear.
 */
#include "battle/EnemySpawner.h"

#include <algorithm>
#include <string>

#include "audio/SoundBoard.h"
#include "battle/AlarmBlink.h"
#include "battle/BattleRigs.h"
#include "battle/EnemySpawnByArrow.h"
#include "battle/GameStatus.h"
#include "battle/LanePool.h"
#include "battle/NightTransition.h"
#include "battle/Templates.h"
#include "combat/Boss.h"
#include "combat/CombatantIds.h"
#include "combat/Enemy.h"
#include "diagnostics/DebugWindow.h"
#include "engine/DebugOverlay.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "story/DialogueSystem.h"
#include "story/Tutorial.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::NextFrame;
using engine::Sequence;
using engine::Vec3;
using engine::WaitSeconds;

constexpr int kScriptedNightDay = 12;  // its story script sets the night itself
constexpr engine::Color kAlarmRed{0.85f, 0.085f, 0.085f, 1.0f};

void PlayEffect(engine::AudioClipRef SoundBoard::*clip) {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->*clip, 0, 1);
}

// A scripted sending's lane: fixed, or drawn from lane..laneR; always 3 on the boss day.
int ScriptedLane(const EnemySpawnInfo& r, int day) {
    if (day == EnemySpawner::kScriptedLaneDay) return 3;
    // Range leaves out its upper end, hence the + 1: lane 2 with laneR 4 draws from Range(2, 5),
    // so 2, 3 or 4. With laneR 0 the lane is fixed.
    return r.laneR != 0 ? engine::Random::Range(r.lane, r.laneR + 1) : r.lane;
}
}  // namespace

void EnemySpawner::OnCreate() {
    instance = this;
    for (auto& lane : enemiesOnLane) lane.clear();
    enemiesOnScene.clear();
    counted.clear();
    enemiesAlive = 0;
    NightTransition* night = NightTransition::instance.Get();
    // A day whose first wave is a night wave goes dark as the scene is made, ahead of the check in
    // SpawnAllWaves. The fade runs on the NightTransition, so stopping the spawner's sequences
    // leaves it going.
    if (firstNightWave == 0 && night != nullptr && !night->isNight && Day() != kScriptedNightDay) {
        if (SoundBoard* board = SoundBoard::instance.Get()) board->StopMusic();
        night->StartSequence(night->FadeToNight(false, 0.1f));
    }
}

int EnemySpawner::Day() const {
    if (GameStatus* status = GameStatus::instance.Get()) return status->thisLevel;
    return gameObject().GetScene().BuildIndex();
}

bool EnemySpawner::IsNight() const {
    NightTransition* night = NightTransition::instance.Get();
    return night != nullptr && night->isNight;
}

bool EnemySpawner::IsOpenTime() { return DialogueSystem::isClosed && !Tutorial::stopSpawnTimer; }

bool EnemySpawner::IsRogue(const std::string& templateId) const {
    const TemplateInfo* info = Templates::Find(templateId);
    return info != nullptr && info->rogue;
}

// ---- registry ----

void EnemySpawner::AddEnemyOnLane(Enemy& enemy, int lane, bool stealthOrTeleport) {
    // A bad lane number only keeps the enemy off the lists. It can still be counted below, and
    // then holds the day open like any other.
    if (lane < 0 || lane >= static_cast<int>(enemiesOnLane.size())) {
        engine::Log::WarningOnce("lane" + std::to_string(lane), enemy.gameObject().Name() + " entered lane " +
                                                                    std::to_string(lane) + ", which is not a lane");
    } else {
        auto& list = enemiesOnLane[static_cast<std::size_t>(lane)];
        if (std::find(list.begin(), list.end(), &enemy) == list.end()) list.push_back(&enemy);  // once a list
    }
    // insert reports whether the id was new, so an enemy entering several lanes raises
    // enemiesAlive once.
    if (!stealthOrTeleport && counted.insert(enemy.InstanceId().Value()).second) ++enemiesAlive;
}

void EnemySpawner::RemoveEnemyOnLane(Enemy& enemy, int lane, bool kill) {
    auto drop = [&](std::vector<engine::Handle<Enemy>>& list) {
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](const engine::Handle<Enemy>& h) { return h == &enemy; }),
            list.end());
    };
    if (kill) {
        // Gone for good: off every list, whatever lane it thought it was on.
        for (auto& list : enemiesOnLane) drop(list);
        // The count drops only if the id was still in the set, so a second kill of the same enemy
        // leaves enemiesAlive unchanged.
        if (counted.erase(enemy.InstanceId().Value()) > 0) --enemiesAlive;
    } else if (lane >= 0 && lane < static_cast<int>(enemiesOnLane.size())) {
        drop(enemiesOnLane[static_cast<std::size_t>(lane)]);
    }
}

void EnemySpawner::RemoveFromScene(Enemy& enemy) {
    auto it = std::find_if(enemiesOnScene.begin(), enemiesOnScene.end(),
                           [&](const engine::Handle<Enemy>& h) { return h.Get() == &enemy; });
    if (it != enemiesOnScene.end()) enemiesOnScene.erase(it);
}

void EnemySpawner::AddEmptyEntryOnLane(int lane) {
    if (lane < 0 || lane >= static_cast<int>(enemiesOnLane.size())) {
        engine::Log::WarningOnce("lane" + std::to_string(lane),
                                 "an empty entry was put on lane " + std::to_string(lane) + ", which is not a lane");
        return;
    }
    auto& list = enemiesOnLane[static_cast<std::size_t>(lane)];
    if (std::find(list.begin(), list.end(), engine::Handle<Enemy>()) == list.end()) list.emplace_back();
    // Empty entries share id 0 whatever their lane: the first raises enemiesAlive by one, and one
    // on another lane adds nothing.
    if (counted.insert(engine::ObjectId{}.Value()).second) ++enemiesAlive;  // no live object has id 0
}

Enemy* EnemySpawner::SortLaneNearestFirst(int lane) {
    if (lane < 0 || lane >= static_cast<int>(enemiesOnLane.size())) return nullptr;
    auto& list = enemiesOnLane[static_cast<std::size_t>(lane)];
    std::sort(list.begin(), list.end(), [](const engine::Handle<Enemy>& a, const engine::Handle<Enemy>& b) {
        const Enemy* ea = a.Get();
        const Enemy* eb = b.Get();
        // Empty entries rank before living enemies and equal to each other, which keeps this a
        // strict weak ordering, as std::sort requires. A lane holding A, an empty entry and a
        // nearer B becomes empty, B, A, and the loop below returns B.
        if (ea == nullptr || eb == nullptr) return ea == nullptr && eb != nullptr;
        return ea->CompareTo(*eb) < 0;
    });
    for (auto& h : list) {
        if (Enemy* e = h.Get()) return e;
    }
    return nullptr;
}

// ---- the bar ----

void EnemySpawner::CountWavesTotalTime(const std::vector<EnemyWaveInfo>& waveList, float leadIn, int startingWaveIndex,
                                       float& totalTime, std::vector<float>& waveMarkers) {
    // Waves before startingWaveIndex keep the marker 0, which GameStatus::PlaceWaveMarkers takes
    // as no marker.
    waveMarkers.assign(waveList.size(), 0.0f);
    totalTime = startingWaveIndex == 0 ? leadIn : 0.0f;
    for (std::size_t w = static_cast<std::size_t>(std::max(startingWaveIndex, 0)); w < waveList.size(); ++w) {
        const EnemyWaveInfo& wave = waveList[w];
        // With a lead-in of 10 and one wave with a pause of 5 and two enemies waiting 2 and 3, the
        // total reaches 10 + 5 + 6.4 = 21.4, the marker stands at 21.4 + 2 + 0.5 * 2 = 24.4, the
        // enemies add 2.5 and 3.5, and the closing 0.2 makes the bar 27.6 seconds long.
        totalTime += wave.waitBeforeStart + kAnnouncementAllowance;
        float firstWait = wave.enemies.empty() ? 0.0f : wave.enemies.front().wait;
        waveMarkers[w] = totalTime + firstWait + 0.5f * static_cast<float>(wave.enemies.size());
        for (const EnemySpawnInfo& e : wave.enemies) totalTime += e.wait + 0.5f;
    }
    totalTime += 0.2f;
}

void EnemySpawner::CountWavesTotalTime(float& totalTime, std::vector<float>& waveMarkers, int startingWaveIndex) const {
    CountWavesTotalTime(waves, waitBeforeFirstWave, startingWaveIndex, totalTime, waveMarkers);
}

// ---- the schedule ----

Sequence EnemySpawner::SpawnAllWaves(int startingIndex) {
    // The schedule runs on the level status; it ends quietly if the spawner goes first.
    engine::Handle<EnemySpawner> self = this;
    // self reads as none once the spawner is destroyed. It has to be tested after each wait before
    // a member is touched, because this sequence lives on another object.
    co_await WaitSeconds{waitBeforeFirstWave};
    if (!self) co_return;
    waveIndex = startingIndex;
    while (waveIndex < static_cast<int>(waves.size())) {
        NightTransition* night = NightTransition::instance.Get();
        // Night must have fallen before the announcement: AnnounceWave asks IsNight whether the
        // herald plays, and SendWave asks it whether rogues come unannounced.
        if (waveIndex == firstNightWave && night != nullptr && !night->isNight) {
            co_await night->StartSequence(night->FadeToNight(false, 3));
            if (!self) co_return;
        }
        if (!GameStatus::gameOver) co_await AnnounceWave();
        if (!self) co_return;
        if (!GameStatus::gameOver) co_await SendWave();
        if (!self) co_return;
        if (waveIndex + 1 < static_cast<int>(waves.size())) {
            float wait = waves[static_cast<std::size_t>(waveIndex) + 1].waitBeforeStart;
            for (float t = 0; t < wait;) {
                if (DialogueSystem::isClosed && !GameStatus::gameOver) t += engine::Time::DeltaTime();
                co_await NextFrame();
                if (!self) co_return;
            }
        }
        ++waveIndex;
    }
    // Set only after the last SendWave has finished its closing wait.
    // GameStatus::StartTrackingTimeToWin needs it, since enemiesAlive can also be 0 between waves.
    endOfWaves = true;
}

void EnemySpawner::PlayHerald() {
    engine::Animator* herald = trumpetAnimator.Get();
    if (herald != nullptr && herald->IsActiveAndEnabled() && herald->HasState(HeraldRig::kAnnounceWave)) {
        herald->Play(HeraldRig::kAnnounceWave);
        return;
    }
    engine::Log::WarningOnce("herald",
                             "the wave herald has no running \"AnnounceWave\" state; its calls are timed "
                             "without it");
    StartSequence(HeraldStandIn());
}

// The horn sounds at 0.1 seconds and the wave sound after another 2.3, so the soldiers may start
// at 2.4, the length of a night announcement.
Sequence EnemySpawner::HeraldStandIn() {
    co_await WaitSeconds{0.1f};
    PlayHornSound();
    co_await WaitSeconds{kNightAnnouncement - 0.1f};
    PlayWaveSound();
}

// A column of background soldiers, one for each enemy of the wave, shows how large it is.
Sequence EnemySpawner::MarchBackgroundSoldiers() {
    engine::Handle<EnemySpawner> self = this;
    // Ten enemies take 10 * 0.4 = 4 seconds to send out, and the 3.6 below outlast the last
    // soldier, 7.6 in all. An empty wave waits just the 3.6.
    for (int i = 0; i < enemiesInWave; ++i) {
        GameObject& soldier = gameObject().GetScene().Instantiate(bgSoldierPrefab, kBgSoldierPosition);
        gameObject().GetScene().Destroy(soldier, kBgSoldierLife);
        co_await WaitSeconds{0.4f};
        if (!self) co_return;
    }
    // Closes the gate again, so that the next announcement waits for its own wave sound.
    waitToSpawnBGSoldiers = true;
    co_await WaitSeconds{kBgSoldierLife};
}

Sequence EnemySpawner::AnnounceWave() {
    if (waveIndex < 0 || waveIndex >= static_cast<int>(waves.size())) co_return;
    // SendWave sends no more than enemiesInWave records, so this count has to be set before it
    // runs.
    enemiesInWave = static_cast<int>(waves[static_cast<std::size_t>(waveIndex)].enemies.size());
    enemiesLeftToSpawnWave = enemiesInWave;
    engine::Trace::Event("wave", {{"index", waveIndex}});
    engine::Handle<EnemySpawner> self = this;
    // No herald plays at night, so nothing would clear waitToSpawnBGSoldiers; a fixed 2.4 second
    // wait takes the place of that gate.
    if (IsNight()) {
        co_await WaitSeconds{kNightAnnouncement};
    } else {
        PlayHerald();
        while (self && waitToSpawnBGSoldiers) co_await NextFrame();
    }
    if (self) co_await MarchBackgroundSoldiers();
}

Sequence EnemySpawner::AnnounceWave(int index) {
    if (index < 0 || index >= static_cast<int>(waves.size())) {
        engine::Log::Warning("no wave " + std::to_string(index) + " to announce");
        co_return;
    }
    PlayHerald();
    enemiesInWave = static_cast<int>(waves[static_cast<std::size_t>(index)].enemies.size());
    enemiesLeftToSpawnWave = enemiesInWave;
    engine::Trace::Event("wave", {{"index", index}});
    engine::Handle<EnemySpawner> self = this;
    while (self && waitToSpawnBGSoldiers) co_await NextFrame();
    if (!self) co_return;
    // From day 30 on no soldiers march: a sound plays and, a second later, the scene object
    // BGDragon has its animator switched on. A scripted stage skips both.
    if (Day() < kScriptedLaneDay) {
        co_await MarchBackgroundSoldiers();
        co_return;
    }
    if (Tutorial::isOn) co_return;
    PlayEffect(&SoundBoard::steamDragon);
    co_await WaitSeconds{1.0f};
    if (!self) co_return;
    if (GameObject* dragon = gameObject().GetScene().Find("BGDragon")) {
        if (auto* animator = dragon->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    }
}

Sequence EnemySpawner::SendWave() {
    if (waveIndex < 0 || waveIndex >= static_cast<int>(waves.size())) co_return;
    std::vector<EnemySpawnInfo>& records = waves[static_cast<std::size_t>(waveIndex)].enemies;
    LanePool pool;
    float c = 0;
    int count = std::min(enemiesInWave, static_cast<int>(records.size()));
    for (int i = 0; i < count; ++i) {
        enemyIndex = i;
        EnemySpawnInfo& r = records[static_cast<std::size_t>(i)];
        // Choose gets the records with the earlier lanes already in chosenLane, and spawnLane
        // still holds the lane before this one. Both are updated before the next pass, as repeated
        // and same-lane entries refer back to them.
        int lane = pool.Choose(records, i, spawnLane);
        spawnLane = lane;
        r.chosenLane = lane;
        // Delays are measured from the start of the sending, not from the enemy before: waits of
        // 1, 2 and 0.5 give countdowns of 1, 3 and 3.5 that start together, and the closing wait
        // lasts 3.7.
        c += r.wait;
        // A rogue at night comes unannounced.
        Send(i, r.prefab, lane, c, !(IsRogue(r.prefab) && IsNight()));
    }
    co_await WaitSeconds{c + 0.2f};
}

Sequence EnemySpawner::SendWave(int index) {
    if (index < 0 || index >= static_cast<int>(waves.size())) co_return;
    const std::vector<EnemySpawnInfo>& records = waves[static_cast<std::size_t>(index)].enemies;
    float c = 0;
    // Capped by the last announced count: with enemiesInWave still 0 nothing would be sent.
    int count = std::min(enemiesInWave, static_cast<int>(records.size()));
    for (int i = 0; i < count; ++i) {
        const EnemySpawnInfo& r = records[static_cast<std::size_t>(i)];
        int lane = ScriptedLane(r, Day());
        spawnLane = lane;
        c += r.wait;
        Send(i, r.prefab, lane, c, true);
    }
    co_await WaitSeconds{c + 0.2f};
}

// Not a sequence: it starts the countdowns and returns at once. It goes through the whole record
// list whatever enemiesInWave says, so it needs no announcement first.
void EnemySpawner::SendBossWave(int index) {
    if (index < 0 || index >= static_cast<int>(waves.size())) return;
    std::vector<EnemySpawnInfo>& records = waves[static_cast<std::size_t>(index)].enemies;
    LanePool pool(Boss::instance ? Boss::instance->myLane : 0);
    float c = 0;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        EnemySpawnInfo& r = records[static_cast<std::size_t>(i)];
        int lane = pool.Choose(records, i, spawnLane);
        spawnLane = lane;
        r.chosenLane = lane;
        c += r.wait;
        Send(i, r.prefab, lane, c, true);  // rogues are announced here too
    }
}

void EnemySpawner::SendWaveByArrow(int index) {
    if (index < 0 || index >= static_cast<int>(waves.size())) return;
    const std::vector<EnemySpawnInfo>& records = waves[static_cast<std::size_t>(index)].enemies;
    float c = 0;
    for (enemyIndex = 0; enemyIndex < enemiesInWave && enemyIndex < static_cast<int>(records.size()); ++enemyIndex) {
        const EnemySpawnInfo& r = records[static_cast<std::size_t>(enemyIndex)];
        int lane = ScriptedLane(r, Day());
        c += r.wait;
        // A delay of 4 seconds sets the arrow's speed to 0.25. The arrow itself makes the enemy
        // when its animation event comes, so no countdown is started here.
        GameObject& arrow =
            gameObject().GetScene().Instantiate(laneArrowPrefab, Vec3{kArrowByArrowX, static_cast<float>(lane), 0});
        if (enemyIndex < kAlarmSlots) laneArrows[static_cast<std::size_t>(enemyIndex)] = arrow;
        KeepArrow(arrow);
        // The run-in lasts c seconds; with no delay at all it ends at the next animation step.
        if (auto* animator = arrow.GetComponentInChildren<engine::Animator>())
            animator->SetFloat(LaneArrowRig::kSpeed, c > 0 ? 1.0f / c : 1000.0f);
        if (auto* byArrow = arrow.GetComponent<EnemySpawnByArrow>()) byArrow->SetArrowSpawn(r.prefab, lane);
    }
}

// debugIndex serves as the alarm slot and is not reset here, so debug spawns after the first 30
// come without an arrow.
void EnemySpawner::DebugSpawn(int lane) {
    if (lane < 1 || lane > LanePool::kLanes || waves.empty() || waves.front().enemies.empty()) return;
    Send(debugIndex, waves.front().enemies.front().prefab, lane, 6.0f, true);
    ++debugIndex;
}

void EnemySpawner::Send(int index, const std::string& templateId, int lane, float delay, bool alarm) {
    auto arrival = std::make_shared<Arrival>();
    if (alarm) StartSequence(CreateLaneAlarm(index, lane, delay, arrival));
    StartSequence(SpawnEnemy(index, templateId, lane, delay, arrival));
}

// templateId is taken by value because a coroutine keeps its own copy of a value parameter, while
// a reference could point at a string gone before the wait is over.
Sequence EnemySpawner::SpawnEnemy(int index, std::string templateId, int lane, float wait, ArrivalRef arrival) {
    for (float t = 0; t < wait;) {
        if (IsOpenTime()) t += engine::Time::DeltaTime();
        co_await NextFrame();
    }
    // A day that ended during the wait gets no enemy, yet the lines after this block still run, so
    // the arrow goes away all the same.
    if (!GameStatus::gameOver) {
        if (const TemplateInfo* info = Templates::Find(templateId)) {
            GameObject& enemy =
                gameObject().GetScene().Instantiate(info->prefab, Vec3{kEntryX, static_cast<float>(lane), -1});
            enemy.SetName(info->prefab.name + " " + std::to_string(index));
            if (auto* e = enemy.GetComponent<Enemy>()) e->templateId = templateId;
            --enemiesLeftToSpawnWave;
            engine::Trace::Event(
                "spawn",
                {{"template", templateId}, {"name", enemy.Name()}, {"lane", lane}, {"id", CombatantIds::Of(enemy)}});
        } else {
            engine::Log::WarningOnce("template:" + templateId, "there is no enemy template '" + templateId + "'");
        }
    }
    // An alarm still moving other arrows aside has no arrow for ForgetArrow to remove; this flag
    // stops it from making one.
    arrival->arrived = true;
    ForgetArrow(arrival);
}

void EnemySpawner::KeepArrow(GameObject& arrow) {
    arrows.erase(std::remove_if(arrows.begin(), arrows.end(), [](const engine::Handle<GameObject>& h) { return !h; }),
                 arrows.end());
    arrows.push_back(arrow);
}

void EnemySpawner::ForgetArrow(ArrivalRef& arrival) {
    GameObject* arrow = arrival->arrow.Get();
    // Clearing this handle is also what ends the blinking loop in CreateLaneAlarm.
    arrival->arrow.Reset();
    if (arrow == nullptr) return;
    // Slots are matched by arrow and not by index, because a later wave may have put its own arrow
    // in the same slot by now.
    for (auto& slot : laneArrows) {
        if (slot.Get() == arrow) slot.Reset();
    }
    gameObject().GetScene().Destroy(*arrow);
}

Sequence EnemySpawner::CreateLaneAlarm(int index, int lane, float duration, ArrivalRef arrival) {
    if (index < 0 || index >= kAlarmSlots) {
        engine::Log::WarningOnce("alarmslots", "an enemy past the " + std::to_string(kAlarmSlots) +
                                                   "th of a wave (or of the debug spawns) comes without an alarm");
        co_return;
    }
    // Arrows already shown on this lane make room, each 0.25 further left.
    for (auto& slot : laneArrows) {
        GameObject* other = slot.Get();
        if (other == nullptr || other->IsDestroyed()) continue;
        Vec3 p = other->transform().Position();
        // The exact float comparison holds because arrows are placed at the whole lane number and
        // the shift changes x alone: 10.75, then 10.5, then 10.25.
        if (p.y != static_cast<float>(lane)) continue;
        other->transform().SetPosition(p - Vec3{kArrowShift, 0, 0});
        co_await WaitSeconds{0.1f};
    }
    if (arrival->arrived) co_return;  // its enemy came while the others made room: no arrow
    GameObject& arrow =
        gameObject().GetScene().Instantiate(laneArrowPrefab, Vec3{kArrowX, static_cast<float>(lane), 0});
    laneArrows[static_cast<std::size_t>(index)] = arrow;
    arrival->arrow = arrow;
    KeepArrow(arrow);
    engine::Handle<engine::SpriteRenderer> sprite = arrow.GetComponentInChildren<engine::SpriteRenderer>();
    // The blinking ends about a second before the enemy is due: a 6 second alarm blinks for 5, and
    // a delay of 1 or less gives none at all. The arrow stays until SpawnEnemy removes it.
    float d = duration - 1;
    float last = 0;
    for (float time = 0; time < d;) {
        if (!arrival->arrow) co_return;
        if (IsOpenTime()) {
            time += engine::Time::DeltaTime();
            if (sprite) sprite->color = kAlarmRed.WithAlpha(AlarmBlink::Alpha(time, d, last));
        }
        co_await NextFrame();
    }
}

void EnemySpawner::PlayHornSound() { PlayEffect(&SoundBoard::trumpetSFX); }

void EnemySpawner::PlayWaveSound() {
    // Opens the gate AnnounceWave waits at. It has to come before the return below, or an
    // announcement on day 30 would go on waiting.
    waitToSpawnBGSoldiers = false;
    if (Day() == kScriptedLaneDay) return;
    PlayEffect(&SoundBoard::waveYaySFX);
    PlayEffect(&SoundBoard::waveMarchSFX);
}

void EnemySpawner::OnAnimationEvent(std::string_view eventName) {
    if (eventName == HeraldRig::kPlayHornSound)
        PlayHornSound();
    else if (eventName == HeraldRig::kPlayWaveSound)
        PlayWaveSound();
}

void EnemySpawner::StopAndClearAll() {
    // Stopped first, so that no pending alarm or spawn can act after the lists are cleared.
    // SpawnAllWaves runs on the level status and is not stopped by this.
    StopAllSequences();
    for (auto& arrow : arrows) {
        if (GameObject* a = arrow.Get()) gameObject().GetScene().Destroy(*a);
    }
    arrows.clear();
    for (auto& slot : laneArrows) slot.Reset();
}

void EnemySpawner::OnDebugOverlay(engine::DebugOverlay& overlay) {
    if (!DebugWindow::debugOpen) return;
    std::string text = "ENEMY SPAWNER:";
    // The sizes include empty entries, and index 0 of the array is not shown.
    for (int lane = 5; lane >= 1; --lane)
        text += "\nlane" + std::to_string(lane) + ": " +
                std::to_string(enemiesOnLane[static_cast<std::size_t>(lane)].size());
    text += "\nOnScene: " + std::to_string(enemiesOnScene.size());
    text += "\nWave: " + std::to_string(waveIndex);
    text += "\nENEMIES ALIVE: " + std::to_string(enemiesAlive);
    text += "\nENEMIES LEFT: " + std::to_string(enemiesLeftToSpawnWave);
    text += std::string("\nEND WAVES: ") + (endOfWaves ? "True" : "False");
    overlay.TextArea({5, 10, 185, 200}, text);
}

}  // namespace kivalor
