// The spawner's other ways of sending and announcing: night from the start (but not on the day its
// story sets the night), the herald by day and silence by night, the boss day's lane 3 and
// background dragon, and arrows that run in and bring their enemies themselves.
#include <string>

#include "BattleFixture.h"
#include "battle/EnemySpawnByArrow.h"
#include "battle/NightTransition.h"
#include "battle/Templates.h"
#include "content/TestEnemy.h"
#include "engine/Animator.h"
#include "story/Tutorial.h"

namespace kivalor::testing {
namespace {

class SpawnerTest : public BattleFixture {
protected:
    static bool SoundPlayed(const std::string& clip) {
        for (const TraceEvent& e : Events("sfx")) {
            if (e.Field("clip") == clip) return true;
        }
        return false;
    }
};

// The registry counts each enemy once however it moves between lane lists, and a dead enemy stops
// counting even when it was on no list at the time (hidden, between lanes, past the field).
TEST_F(SpawnerTest, TheRegistryCountsEachEnemyOnce) {
    Load(Day({Wave({Enemy(1, kStill)})}, 300));
    engine.Step();
    engine::Scene& s = *engine::Scene::Current();
    TestEnemy::RegisterTemplate("lonely", 0, 100);
    kivalor::Enemy& a =
        *s.Instantiate(Templates::Find("lonely")->prefab, engine::Vec3{11.3f, 2, 0}).GetComponent<kivalor::Enemy>();
    kivalor::Enemy& b =
        *s.Instantiate(Templates::Find("lonely")->prefab, engine::Vec3{11.3f, 4, 0}).GetComponent<kivalor::Enemy>();
    engine.Step();  // both enter their lanes
    EnemySpawner& r = Spawner();
    ASSERT_EQ(r.enemiesAlive, 2);
    r.RemoveEnemyOnLane(a, 2, false);  // a lane change: off one list...
    r.AddEnemyOnLane(a, 3, true);      // ...onto another, not counted again
    r.AddEnemyOnLane(a, 3, false);     // even entering "for the first time" twice counts once
    EXPECT_EQ(r.enemiesAlive, 2);
    EXPECT_TRUE(r.enemiesOnLane[2].empty());
    r.RemoveEnemyOnLane(b, 4, false);  // hidden: on no list
    r.RemoveEnemyOnLane(b, 1, true);   // dies while hidden: still counted down
    EXPECT_EQ(r.enemiesAlive, 1);
    r.RemoveEnemyOnLane(b, 1, true);  // and only once
    EXPECT_EQ(r.enemiesAlive, 1);
    s.Destroy(a.gameObject());
    s.Destroy(b.gameObject());
    engine.Step();
    EXPECT_EQ(r.enemiesAlive, 0) << "removed at destruction, once";
    for (auto& lane : r.enemiesOnLane) EXPECT_TRUE(lane.empty());
}

TEST_F(SpawnerTest, ANightDayFallsToNightAtOnceExceptWhereItsStorySetsTheNight) {
    struct Case {
        int firstNightWave;
        int day;
        bool nightAtStart;
    };
    const Case cases[] = {{0, 2, true}, {0, 12, false}, {1, 2, false}, {DayData::kNoNight, 2, false}};
    for (const Case& c : cases) {
        Load(Day({Wave({Enemy(1, kStill)}), Wave({Enemy(1, kStill)})}, 100, c.firstNightWave), c.day);
        engine.Step();
        EXPECT_EQ(NightTransition::instance->isNight, c.nightAtStart)
            << "night from wave " << c.firstNightWave << " on day " << c.day;
    }
}

TEST_F(SpawnerTest, TheHeraldAnnouncesByDay_TheNightIsSilentForItsFirstSeconds) {
    struct Case {
        const char* what;
        int firstNightWave;
        bool herald;
    };
    const Case cases[] = {{"by day", DayData::kNoNight, true}, {"by night", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(Day({Wave({Enemy(1, kStill), Enemy(1, kStill)})}, 0, c.firstNightWave));
        engine::Trace::ClearCaptured();
        RunOpening();
        ASSERT_TRUE(RunUntil([] { return Count("wave") == 1; }, 5));
        long announced = engine::Time::FrameCount();
        ASSERT_TRUE(RunUntil([] { return Count("spawn") == 1; }, 20));
        EXPECT_EQ(SoundPlayed("trumpetSFX"), c.herald);
        EXPECT_EQ(SoundPlayed("waveYaySFX"), c.herald);
        EXPECT_EQ(SoundPlayed("waveMarchSFX"), c.herald);
        // 2.4 s (herald or silence), 0.4 s per background soldier, 3.6 s, then the first wait.
        double seconds = static_cast<double>(Events("spawn").front().frame - announced) / 60.0;
        EXPECT_NEAR(seconds, 2.4 + 0.8 + 3.6 + 1, 0.15);
    }
}

TEST_F(SpawnerTest, OnTheBossDayEveryScriptedEnemyComesOnLane3AndTheBackgroundDragonWakes) {
    EnemySpawnInfo ranged = Enemy(0.5f, kStill);
    ranged.lane = 1;
    ranged.laneR = 5;
    EnemySpawnInfo fixed = Enemy(0.5f, kStill);
    fixed.lane = 5;
    Load(Day({Wave({ranged, fixed, ranged})}, 300), 30);
    engine::GameObject& dragon = engine::Scene::Current()->CreateObject("BGDragon");
    auto& figure = dragon.AddComponent<engine::Animator>("herald");
    figure.SetEnabled(false);
    engine.Step();
    Tutorial::isOn = true;  // the last stage's script sends the boss's wave
    RunSeconds(4);
    Tutorial::isOn = false;
    Spawner().StartSequence(Spawner().AnnounceWave(0));
    ASSERT_TRUE(RunUntil([] { return !Spawner().waitToSpawnBGSoldiers; }, 5));
    EXPECT_FALSE(SoundPlayed("waveYaySFX")) << "no cheer on the boss day";
    RunSeconds(1.2);
    EXPECT_TRUE(SoundPlayed("steamDragon"));
    EXPECT_TRUE(figure.Enabled());
    Spawner().StartSequence(Spawner().SendWave(0));
    RunSeconds(3);
    ASSERT_EQ(Count("spawn"), 3u);
    for (const TraceEvent& s : Events("spawn")) EXPECT_EQ(s.Int("lane"), 3);
}

TEST_F(SpawnerTest, ArrowsThatRunInBringTheirOwnEnemies) {
    EnemySpawnInfo first = Enemy(1.0f, kStill);
    first.lane = 2;
    EnemySpawnInfo second = Enemy(1.5f, kStill);
    second.lane = 4;
    Load(Day({Wave({first, second})}, 300));
    RunOpening();
    Spawner().enemiesInWave = 2;
    Spawner().enemiesLeftToSpawnWave = 2;
    Spawner().SendWaveByArrow(0);
    auto arrows = engine::Scene::Current()->FindObjectsOfType<EnemySpawnByArrow>();
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_NEAR(arrows[0]->transform().Position().x, EnemySpawner::kArrowByArrowX, 1e-5f);
    EXPECT_EQ(arrows[1]->myLane, 4);
    RunSeconds(0.9);
    EXPECT_EQ(Count("spawn"), 0u);
    RunSeconds(0.3);  // the first arrow's run-in lasts 1 s
    ASSERT_EQ(Count("spawn"), 1u);
    EXPECT_EQ(Events("spawn").front().Int("lane"), 2);
    RunSeconds(1.5);  // the second's 2.5 s
    ASSERT_EQ(Count("spawn"), 2u);
    EXPECT_TRUE(engine::Scene::Current()->FindObjectsOfType<EnemySpawnByArrow>().empty());
    EXPECT_EQ(Spawner().enemiesLeftToSpawnWave, 2) << "this sending doesn't count down the wave";
    EXPECT_EQ(Spawner().enemiesAlive, 2);
}

}  // namespace
}  // namespace kivalor::testing
