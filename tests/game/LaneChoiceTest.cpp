// How the wave records get their lanes: random lanes go round all five before one repeats and never
// repeat in a row, a repeated lane follows the record it names, "same lane as the previous one"
// follows the enemy sent before (also from the wave before), and the boss's lane stays free.
#include <algorithm>
#include <set>
#include <vector>

#include "BattleFixture.h"
#include "battle/LanePool.h"
#include "combat/Boss.h"

namespace kivalor::testing {
namespace {

// Checks how lanes are given to the records of a wave, first on LanePool alone and then through a
// boss wave in a running battle. The pool tests build plain records, seed the random generator and
// let ChooseAll ask for one lane after another, as a spawner would. Since the choice is random,
// each rule is tried over many seeds. The battle test reads the lanes from the spawn events in the
// trace.
std::vector<EnemySpawnInfo> RandomRecords(int n) { return std::vector<EnemySpawnInfo>(static_cast<std::size_t>(n)); }

// Carries each lane into the next call as the previous one and writes it back into the record, so
// Choose, which gets the whole wave, sees the lanes already given. The start value stands for the
// enemy sent before the wave; 0 is no lane, as they run from 1 to 5.
std::vector<int> ChooseAll(std::vector<EnemySpawnInfo>& wave, LanePool& pool, int previous = 0) {
    std::vector<int> lanes;
    for (int i = 0; i < static_cast<int>(wave.size()); ++i) {
        int lane = pool.Choose(wave, i, previous);
        wave[static_cast<std::size_t>(i)].chosenLane = lane;
        lanes.push_back(lane);
        previous = lane;
    }
    return lanes;
}

TEST(LanePool, FiveRandomRecordsUseFiveLanes_TheSixthAnyButTheFifths) {
    std::set<int> sixths;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::Seed(seed);
        // Eleven records make two full rounds of five and the start of a third, so the no-repeat
        // check also crosses the seams between rounds.
        std::vector<EnemySpawnInfo> wave = RandomRecords(11);
        LanePool pool;
        std::vector<int> lanes = ChooseAll(wave, pool);
        std::set<int> firstFive(lanes.begin(), lanes.begin() + 5);
        EXPECT_EQ(firstFive, (std::set<int>{1, 2, 3, 4, 5})) << "seed " << seed;
        EXPECT_NE(lanes[5], lanes[4]) << "seed " << seed;
        for (std::size_t i = 1; i < lanes.size(); ++i) {
            EXPECT_NE(lanes[i], lanes[i - 1]) << "never twice in a row";
        }
        sixths.insert(lanes[5]);
    }
    // Each seed bars only its own fifth lane, so over 60 seeds all five lanes must turn up in
    // sixth place.
    EXPECT_EQ(sixths.size(), 5u) << "the sixth may take any lane (but the fifth's)";
}

TEST(LanePool, RepeatedAndFollowingRecordsTakeTheirLanes) {
    struct Case {
        const char* what;
        std::vector<EnemySpawnInfo> wave;
        int previousLane;                         // the enemy sent before the wave
        std::vector<std::pair<int, int>> sameAs;  // (record, record or -1 for the previous enemy)
    };
    auto repeat = [](int from) {
        EnemySpawnInfo e;
        e.repeatOtherLane = true;
        e.repeatLaneFrom = from;
        return e;
    };
    auto follow = [] {
        EnemySpawnInfo e;
        e.sameLaneAsPrevious = true;
        return e;
    };
    const Case cases[] = {
        {"repeat the first after the pool moved on", {{}, {}, {}, repeat(0)}, 0, {{3, 0}}},
        {"repeat an earlier repeat", {{}, repeat(0), {}, repeat(1)}, 0, {{1, 0}, {3, 0}}},
        {"follow the one before", {{}, follow(), follow()}, 0, {{1, 0}, {2, 0}}},
        {"follow across waves", {follow(), {}}, 4, {{0, -1}}},
        // A repeat comes before following: it names the first record even after another one.
        {"repeat wins over follow",
         {{},
          {},
          [] {
              // repeatLaneFrom keeps its default, and the lane expected is record 0's. Record 1
              // never shares that lane, so following by mistake would show.
              EnemySpawnInfo e;
              e.repeatOtherLane = true;
              e.sameLaneAsPrevious = true;
              return e;
          }()},
         0,
         {{2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Several seeds, so that a lane that matches by chance cannot pass for the rule.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Random::Seed(seed);
            std::vector<EnemySpawnInfo> wave = c.wave;
            LanePool pool;
            std::vector<int> lanes = ChooseAll(wave, pool, c.previousLane);
            for (auto [record, other] : c.sameAs) {
                // For "follow across waves" the other record is -1, so lane 4, the one before the
                // wave, is expected.
                int expected = other < 0 ? c.previousLane : lanes[static_cast<std::size_t>(other)];
                EXPECT_EQ(lanes[static_cast<std::size_t>(record)], expected) << "record " << record << " seed " << seed;
            }
        }
    }
}

TEST(LanePool, TheBossLaneStaysFreeInEveryRound) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(seed);
        std::vector<EnemySpawnInfo> wave = RandomRecords(12);
        // With lane 3 held back a round has four lanes, so twelve records make three rounds.
        LanePool pool(3);
        std::vector<int> lanes = ChooseAll(wave, pool);
        EXPECT_EQ(std::count(lanes.begin(), lanes.end(), 3), 0) << "seed " << seed;
        std::set<int> firstFour(lanes.begin(), lanes.begin() + 4);
        EXPECT_EQ(firstFour, (std::set<int>{1, 2, 4, 5}));
        for (std::size_t i = 1; i < lanes.size(); ++i) {
            EXPECT_NE(lanes[i], lanes[i - 1]);
        }
    }
}

class SendWaveTest : public BattleFixture {};

TEST_F(SendWaveTest, ABossWaveAvoidsTheBossLaneAndEveryRecordGetsAnAlarm) {
    Load(Day({Wave({Enemy(0.5f, kStill), Enemy(0.5f, kStill), Enemy(0.5f, kStill), Enemy(0.5f, kStill),
                    Enemy(0.5f, kStill)})},
             100));
    // A machine standing on lane 2 (it takes its lane from where it stands).
    engine::GameObject& boss = engine::Scene::Current()->CreateObject("boss");
    boss.transform().SetPosition({14, 2, 0});
    boss.AddComponent<Boss>();
    RunOpening();
    Spawner().SendBossWave(0);
    int arrows = 0;
    for (auto& slot : Spawner().laneArrows) arrows += slot ? 1 : 0;
    EXPECT_GE(arrows, 1);
    RunSeconds(4);
    std::vector<TraceEvent> spawns = Events("spawn");
    ASSERT_EQ(spawns.size(), 5u);
    for (const TraceEvent& s : spawns) {
        EXPECT_NE(s.Int("lane"), 2);
    }
    EXPECT_NE(spawns[4].Int("lane"), spawns[3].Int("lane"));
}

}  // namespace
}  // namespace kivalor::testing
