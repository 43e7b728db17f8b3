#pragma once
// The battle scene's one source of enemies and their registry. It holds the day's waves, turns them
// into the schedule on the time bar, announces each wave with the herald and a column of marching
// background soldiers, flashes a red alarm arrow at the right end of a lane before each enemy comes,
// and creates the enemies at the right edge of their lanes. The registry keeps the live enemies of
// each lane and counts the enemies alive, each once, by which the day knows the field is clear.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/EnemyWaveInfo.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/Sequence.h"
#include "engine/Vec3.h"

namespace kivalor {

class Enemy;

class EnemySpawner : public engine::Component {
public:
    static constexpr float kEntryX = 11.3f;
    static constexpr float kArrowX = 10.75f;
    static constexpr float kArrowShift = 0.25f;
    static constexpr float kArrowByArrowX = 13.0f;
    static constexpr engine::Vec3 kBgSoldierPosition{8.68f, 5.71f, 1.0f};
    static constexpr float kBgSoldierLife = 3.6f;
    static constexpr float kNightAnnouncement = 2.4f;
    // The bar's allowance for an announcement (herald, soldiers, pause).
    static constexpr float kAnnouncementAllowance = 6.4f;
    static constexpr int kAlarmSlots = EnemyWaveInfo::kMaxEnemies;
    static constexpr int kNoNight = 99;
    static constexpr int kScriptedLaneDay = 30;  // the boss day: every scripted enemy on lane 3

    static inline engine::Handle<EnemySpawner> instance;

    // ---- designer values ----
    std::vector<EnemyWaveInfo> waves;
    float waitBeforeFirstWave = 0;
    int firstNightWave = kNoNight;
    bool dawnAtEnd = false;
    std::string successDialogue;
    engine::Handle<engine::Animator> trumpetAnimator;  // the herald, state "AnnounceWave"
    engine::Prefab bgSoldierPrefab;
    engine::Prefab laneArrowPrefab;

    // ---- the registry ----
    std::array<std::vector<engine::Handle<Enemy>>, 6> enemiesOnLane;
    std::vector<engine::Handle<Enemy>> enemiesOnScene;
    int enemiesAlive = 0;

    // ---- the schedule ----
    int waveIndex = 0;
    int enemyIndex = 0;
    int enemiesInWave = 0;
    int enemiesLeftToSpawnWave = 0;
    bool endOfWaves = false;
    int spawnLane = 0;  // the lane chosen last; carries over from one wave to the next
    bool waitToSpawnBGSoldiers = true;
    std::array<engine::Handle<engine::GameObject>, kAlarmSlots> laneArrows;
    int debugIndex = 0;

    void OnCreate() override;
    void OnAnimationEvent(std::string_view eventName) override;
    void OnDebugOverlay(engine::DebugOverlay& overlay) override;

    // Registry, used by every enemy kind. stealthOrTeleport: coming back onto a lane list after a
    // lane change, a teleport or the end of stealth (not counted again).
    void AddEnemyOnLane(Enemy& enemy, int lane, bool stealthOrTeleport);
    // kill: the enemy is gone for good: off every lane list, and it stops counting even if it was on
    // no list then.
    void RemoveEnemyOnLane(Enemy& enemy, int lane, bool kill);
    void RemoveFromScene(Enemy& enemy);
    // An entry with no enemy on a lane (a cut-scene's cue that the lane is occupied); it counts as one
    // enemy alive, however often it is added.
    void AddEmptyEntryOnLane(int lane);
    // Sorts a lane's list in place, nearest the cave first (entries with no enemy at the front), and
    // returns the nearest living enemy, or none.
    Enemy* SortLaneNearestFirst(int lane);

    // The bar's length and, per wave, when its first enemy comes (0 for waves before startingWaveIndex).
    static void CountWavesTotalTime(const std::vector<EnemyWaveInfo>& waveList, float leadIn, int startingWaveIndex,
                                    float& totalTime, std::vector<float>& waveMarkers);
    void CountWavesTotalTime(float& totalTime, std::vector<float>& waveMarkers, int startingWaveIndex) const;

    // The day's schedule; started and owned by the level status.
    engine::Sequence SpawnAllWaves(int startingIndex);
    // The current wave (waveIndex), by the schedule: random lanes.
    engine::Sequence AnnounceWave();
    engine::Sequence SendWave();
    // A given wave with its fixed lanes, by the story scripts (announce first: it counts the wave).
    engine::Sequence AnnounceWave(int index);
    engine::Sequence SendWave(int index);
    // Sends a wave at once around the boss's lane.
    void SendBossWave(int index);
    // Sends a wave whose alarm arrows run in and create their enemies themselves.
    void SendWaveByArrow(int index);
    void DebugSpawn(int lane);
    // Called by the herald's announcement at its marked frames.
    void PlayHornSound();
    void PlayWaveSound();
    // Stops the spawner (pending alarms and spawns) and removes every alarm arrow.
    void StopAndClearAll();
    // Every alarm arrow made (gone ones read as none).
    const std::vector<engine::Handle<engine::GameObject>>& Arrows() const { return arrows; }

    // Counts towards open time: no dialogue is open and no scripted stage holds the spawns.
    static bool IsOpenTime();
    bool IsNight() const;
    int Day() const;

private:
    // One enemy on its way: its alarm arrow (if it has one) and whether it has come yet, shared by
    // its alarm and its spawn so each removes the other's arrow whatever order they run in.
    struct Arrival {
        engine::Handle<engine::GameObject> arrow;
        bool arrived = false;
    };
    using ArrivalRef = std::shared_ptr<Arrival>;

    engine::Sequence SpawnEnemy(int index, std::string templateId, int lane, float wait, ArrivalRef arrival);
    engine::Sequence CreateLaneAlarm(int index, int lane, float duration, ArrivalRef arrival);
    // Starts a record's spawn and (with alarm) its alarm, both due after `delay`.
    void Send(int index, const std::string& templateId, int lane, float delay, bool alarm);
    engine::Sequence HeraldStandIn();
    void PlayHerald();
    engine::Sequence MarchBackgroundSoldiers();
    bool IsRogue(const std::string& templateId) const;
    void KeepArrow(engine::GameObject& arrow);
    void ForgetArrow(ArrivalRef& arrival);

    std::unordered_set<std::uint64_t> counted;
    std::vector<engine::Handle<engine::GameObject>> arrows;  // every alarm arrow made, for StopAndClearAll
};

}  // namespace kivalor
