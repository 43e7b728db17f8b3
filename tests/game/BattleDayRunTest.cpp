// A whole day run headless, checked from its trace: every wave announced in order, every record
// spawned in order on a lane the rules allow, and the victory once the bar has run out and the last
// enemy is gone.
#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "content/Days.h"
#include "content/TestEnemy.h"

namespace kivalor::testing {
namespace {

class BattleDayRunTest : public BattleFixture {};

// Replays the lane rules over the spawns of a day: a record that repeats or follows must take that
// lane, a random one a lane of the pool (all five lanes round, never the one just taken).
void CheckLanes(const std::vector<EnemyWaveInfo>& waves, const std::vector<TraceEvent>& spawns) {
    std::size_t next = 0;
    int previous = 0;
    for (std::size_t w = 0; w < waves.size(); ++w) {
        std::vector<int> pool = {1, 2, 3, 4, 5};
        std::vector<int> chosen;
        for (const EnemySpawnInfo& r : waves[w].enemies) {
            ASSERT_LT(next, spawns.size());
            int lane = spawns[next++].Int("lane");
            if (r.repeatOtherLane) {
                EXPECT_EQ(lane, chosen[static_cast<std::size_t>(r.repeatLaneFrom)]) << "wave " << w;
            } else if (r.sameLaneAsPrevious) {
                EXPECT_EQ(lane, previous) << "wave " << w;
            } else {
                EXPECT_NE(std::find(pool.begin(), pool.end(), lane), pool.end()) << "wave " << w << " lane " << lane;
            }
            auto it = std::find(pool.begin(), pool.end(), lane);
            if (it != pool.end()) pool.erase(it);
            if (pool.empty()) {
                for (int l = 1; l <= 5; ++l) {
                    if (l != lane) pool.push_back(l);
                }
            }
            chosen.push_back(lane);
            previous = lane;
        }
    }
}

TEST_F(BattleDayRunTest, EveryWaveIsAnnouncedAndEveryRecordSpawnedInOrderThenTheDayIsWon) {
    TestEnemy::RegisterTemplate("crawler", 0.05f, 100);  // never reaches the cave today
    for (int dayNumber : {2, 3}) {
        SCOPED_TRACE("day " + std::to_string(dayNumber));
        const DayData* data = Days::Get(dayNumber);
        ASSERT_NE(data, nullptr);
        DayData day = *data;
        for (EnemyWaveInfo& w : day.waves) {
            for (EnemySpawnInfo& e : w.enemies) e.prefab = "crawler";
        }
        engine::Trace::ClearCaptured();
        Load(day, dayNumber);
        ASSERT_TRUE(RunUntil([] { return EnemySpawner::instance && Spawner().endOfWaves; }, 400));

        std::vector<TraceEvent> waves = Events("wave");
        ASSERT_EQ(waves.size(), day.waves.size());
        for (std::size_t i = 0; i < waves.size(); ++i) {
            EXPECT_EQ(waves[i].Int("index"), static_cast<int>(i));
        }
        std::vector<TraceEvent> spawns = Events("spawn");
        std::size_t records = 0;
        for (const EnemyWaveInfo& w : day.waves) records += w.enemies.size();
        ASSERT_EQ(spawns.size(), records);
        std::size_t s = 0;
        for (std::size_t w = 0; w < day.waves.size(); ++w) {
            for (std::size_t i = 0; i < day.waves[w].enemies.size(); ++i, ++s) {
                EXPECT_EQ(spawns[s].Field("name"), "crawler " + std::to_string(i));
                EXPECT_GT(spawns[s].frame, waves[w].frame) << "after its wave is announced";
                if (w + 1 < waves.size()) {
                    EXPECT_LT(spawns[s].frame, waves[w + 1].frame) << "before the next";
                }
            }
        }
        CheckLanes(day.waves, spawns);
        if (day.firstNightWave < static_cast<int>(day.waves.size())) {
            EXPECT_EQ(Count("night"), 1u);
        }

        EXPECT_EQ(Count("win"), 0u) << "enemies are still on the field";
        for (auto& lane : Spawner().enemiesOnLane) {
            for (auto& e : lane) {
                if (e) engine::Scene::Current()->Destroy(e->gameObject());
            }
        }
        ASSERT_TRUE(RunUntil([] { return Count("win") == 1; }, 60));
        EXPECT_LE(Events("win").front().frame, engine::Time::FrameCount());
        EXPECT_GE(Status().timeLeft, -0.02f) << "won once the bar ran out";
        EXPECT_LE(Status().timeLeft, 0.0f);
        if (day.dawnAtEnd) {
            EXPECT_EQ(Count("day"), 1u) << "day breaks at the victory";
        }
    }
}

}  // namespace
}  // namespace kivalor::testing
