// The steam machine: the lane it starts on and comes back on, the shot a lane's crowd calls for, its
// visits and departures with the waves they send, the square a fireball falls on, the plasma ball's
// burning floor, the damage it takes, its fall, and when the built-in player lays plants first.
#include "BattleFixture.h"

#include <map>
#include <set>

#include "battle/Templates.h"
#include "combat/Boss.h"
#include "combat/BossFloorFire.h"
#include "combat/HealthControl.h"
#include "content/BossTemplates.h"
#include "engine/ui/Slider.h"
#include "field/BossAutoplay.h"
#include "field/Defender.h"

namespace kivalor::testing {
namespace {

using engine::Vec3;

class BossTest : public BattleFixture {
protected:
    // A day whose schedule never starts in a test, with waves the machine can send: 0 the machine's
    // own, 1 to 4 support, 5 and 6 for its departures. Each holds one still soldier, sent late enough
    // to leave the machine's counts alone at the moments a test looks.
    void LoadDay() {
        std::vector<EnemyWaveInfo> waves;
        for (int i = 0; i < 7; ++i) waves.push_back(Wave({Enemy(20, kStill)}));
        Load(Day(waves, 10000));
        RunOpening();
    }
    Boss& Machine(float y, float x = Boss::kStopX + 0.05f) {
        engine::GameObject& o = Scene().Instantiate(Templates::Find("boss")->prefab, Vec3{EnemySpawner::kEntryX, y, 0});
        Boss& boss = *o.GetComponent<Boss>();
        boss.coolDown = 0.2f;
        engine.Step();  // its first frame: on its lane, in the registry
        o.transform().SetPosition({x, o.transform().Position().y, -1});
        return boss;
    }
    Defender& Dragon(Vec3 square, float health = 1e6f) {
        engine::GameObject& o = Scene().Instantiate(Templates::Find("ruby")->prefab, square);
        Defender& d = *o.GetComponent<Defender>();
        EXPECT_TRUE(RunUntil([&] { return d.activated; }, 3));
        HealthControl& h = *o.GetComponent<HealthControl>();
        h.maxHealth = h.currentHealth = health;
        return d;
    }
    engine::Scene& Scene() { return *engine.ActiveScene(); }
    bool RunToEvent(std::string_view name, double seconds) {
        const std::size_t before = Count(name);
        return RunUntil([&] { return Count(name) > before; }, seconds);
    }
};

TEST_F(BossTest, ItRollsInOnALaneOfOneToFourAndComesBackOnAnother) {
    struct Case {
        float y;
        int lane;
        float x;
    };
    for (const Case c : {Case{5, 4, Boss::kArrivalXHigh}, Case{4, 4, Boss::kArrivalX}, Case{1, 1, Boss::kArrivalX}}) {
        SCOPED_TRACE(c.y);
        LoadDay();
        engine::GameObject& o =
            Scene().Instantiate(Templates::Find("boss")->prefab, Vec3{EnemySpawner::kEntryX, c.y, 0});
        engine.Step();
        const Boss& boss = *o.GetComponent<Boss>();
        EXPECT_EQ(boss.Lane(), c.lane);
        EXPECT_NEAR(o.transform().Position().x, c.x, 0.01f) << "where it comes from, one frame's roll in";
        EXPECT_EQ(Spawner().enemiesOnLane[static_cast<std::size_t>(c.lane)].size(), 1u);
        EXPECT_EQ(Spawner().enemiesAlive, 1);
    }
    for (int current = 1; current <= 4; ++current) {
        std::set<int> seen;
        for (int i = 0; i < 300; ++i) seen.insert(Boss::ReturnLane(current));
        std::set<int> others{1, 2, 3, 4};
        others.erase(current);
        EXPECT_EQ(seen, others) << "from lane " << current;
    }
}

TEST_F(BossTest, ALaneOfThreeDragonsGetsAPlasmaBallAnyOtherAFireball) {
    struct Case {
        const char* what;
        int onItsLane;
        int onLaneAbove;
        const char* shot;
    };
    const Case cases[] = {
        {"three dragons on its lane", 3, 0, "plasma"},
        {"two on its lane", 2, 0, "fireball"},
        {"three on another lane", 0, 3, "fireball"},
        {"none at all", 0, 0, "fireball"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadDay();
        for (int i = 0; i < c.onItsLane; ++i) Dragon({static_cast<float>(3 + i), 2, -1});
        for (int i = 0; i < c.onLaneAbove; ++i) Dragon({static_cast<float>(3 + i), 3, -1});
        Boss& boss = Machine(2);
        ASSERT_TRUE(RunToEvent("boss_attack", 5));
        EXPECT_EQ(Events("boss_attack").back().Field("shot"), c.shot);
        EXPECT_EQ(Events("boss_attack").back().Int("lane"), 2);
        EXPECT_TRUE(boss.isAttacking) << "it stands still while the shot plays";
        ASSERT_TRUE(RunUntil([&] { return !boss.isAttacking; }, 3));
        EXPECT_TRUE(boss.isOnCooldown);
    }
}

TEST_F(BossTest, ItLeavesAfterThreeShotsSendingAWaveAndFromItsSecondVisitCallsSupport) {
    LoadDay();
    Boss& boss = Machine(3);
    // The first visit: three shots, no support; its departure sends one of waves 5 and 6.
    ASSERT_TRUE(RunToEvent("boss_leave", 12));
    EXPECT_EQ(Count("boss_windup"), 3u);
    ASSERT_EQ(Count("boss_wave"), 1u);
    const int retreatWave = Events("boss_wave")[0].Int("index");
    EXPECT_TRUE(retreatWave == 5 || retreatWave == 6);
    EXPECT_TRUE(boss.canSendWave);

    // Off the field it is no one's target, and still counted alive, once.
    const int alive = Spawner().enemiesAlive;
    ASSERT_TRUE(RunUntil([&] { return boss.removedFromSpawner; }, 5));
    EXPECT_EQ(Spawner().enemiesAlive, alive);
    EXPECT_TRUE(Spawner().enemiesOnLane[3].empty());
    ASSERT_TRUE(RunToEvent("boss_away", 5));
    // 30 s away, then back on another lane, with nothing counted again.
    ASSERT_FALSE(RunToEvent("boss_return", Boss::kAwaySeconds - 1));
    const int aliveBefore = Spawner().enemiesAlive;
    ASSERT_TRUE(RunToEvent("boss_return", 2));
    EXPECT_EQ(Spawner().enemiesAlive, aliveBefore);
    EXPECT_NE(boss.Lane(), 3);
    EXPECT_EQ(Spawner().enemiesOnLane[static_cast<std::size_t>(boss.Lane())].size(), 1u);
    EXPECT_FLOAT_EQ(boss.transform().Position().x, Boss::kArrivalXHigh);

    // The second visit: its second shot calls one of the support waves 1 to 4.
    const std::size_t shotsBefore = Count("boss_windup");
    ASSERT_TRUE(RunUntil([&] { return Count("boss_windup") == shotsBefore + 2; }, 20));
    ASSERT_EQ(Count("boss_wave"), 2u);
    const int support = Events("boss_wave")[1].Int("index");
    EXPECT_GE(support, 1);
    EXPECT_LE(support, 4);
    EXPECT_EQ(Events("boss_wave")[1].frame, Events("boss_windup").back().frame);
}

// The built-in player's meat plants come before its Rubies only while the machine stands alone:
// a soldier on the field, the machine's fall or a full back column end it.
TEST_F(BossTest, TheBuiltInPlayerLaysPlantsFirstOnlyWhileTheMachineIsAlone) {
    struct Case {
        const char* what;
        bool soldier;
        bool fallen;
        int plants;
        bool plantsFirst;
    };
    const Case cases[] = {
        {"the machine alone, no plant yet", false, false, 0, true},
        {"the machine alone, one plant short", false, false, BossAutoplay::kPlantsFirst - 1, true},
        {"the back column full", false, false, BossAutoplay::kPlantsFirst, false},
        {"a soldier on the field", true, false, 0, false},
        {"the machine fallen", false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadDay();
        EXPECT_FALSE(BossAutoplay::PlantsFirst(0)) << "no machine, an ordinary day";
        Boss& boss = Machine(2);
        if (c.soldier) {
            Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{10, 4, 0});
            engine.Step();
        }
        if (c.fallen) boss.GetComponent<HealthControl>()->TakeDamage(1e7f);
        EXPECT_EQ(BossAutoplay::PlantsFirst(c.plants), c.plantsFirst);
    }
}

TEST_F(BossTest, AFireballFallsOnADragonsSquareNotTheSameOneTwiceWhenThereIsAChoice) {
    std::set<std::pair<float, float>> blind;
    for (int i = 0; i < 2000; ++i) {
        const Vec3 t = Boss::ChooseTarget({}, {});
        blind.insert({t.x, t.y});
        EXPECT_EQ(t.z, -1);
    }
    std::set<std::pair<float, float>> everySquare;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) everySquare.insert({static_cast<float>(x), static_cast<float>(y)});
    EXPECT_EQ(blind, everySquare) << "with no dragon: columns and lanes 1 to 4, both ends included";

    const Vec3 a{3, 2, -1};
    const Vec3 b{5, 4, -1};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Boss::ChooseTarget({a, b}, a), b);
        EXPECT_EQ(Boss::ChooseTarget({a, a, b}, a), b) << "a Topaz's two squares count as one";
        EXPECT_EQ(Boss::ChooseTarget({a}, a), a) << "one square only: it may be hit again";
    }

    // On the field: the mark shows on the dragon's square for 3 s, then the fireball's fire lands.
    LoadDay();
    Defender& dragon = Dragon({4, 1, -1});
    HealthControl& health = *dragon.GetComponent<HealthControl>();
    Machine(2);
    ASSERT_TRUE(RunToEvent("boss_attack", 5));
    EXPECT_EQ(Events("boss_attack").back().Field("x"), "4.0");
    EXPECT_EQ(Events("boss_attack").back().Field("y"), "1.0");
    const auto marks = Scene().FindObjectsWithTag(Boss::kTargetTag);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->transform().Position(), (Vec3{4, 1, 0}));
    const float before = health.currentHealth;
    RunSeconds(Boss::kMarkSeconds - 0.2);
    EXPECT_EQ(health.currentHealth, before) << "nothing lands before the mark's time";
    RunSeconds(1.0);
    EXPECT_EQ(before - health.currentHealth, 150) << "the fireball burns as fire does";
}

TEST_F(BossTest, APlasmaBallBurnsWhatItPassesAndSetsTheLanesFloorOnFireForTenSeconds) {
    LoadDay();
    Defender& inFire = Dragon({6, 2, -1});
    Defender& pastFire = Dragon({9, 2, -1});
    Defender& above = Dragon({6, 3, -1});
    auto loss = [](Defender& d) { return 1e6f - d.GetComponent<HealthControl>()->currentHealth; };
    engine::GameObject& ball = Scene().Instantiate(BossTemplates::PlasmaBall(), Vec3{10, 2, 0});
    ball.GetComponent<engine::Body2D>()->SetVelocity({-Boss::kPlasmaSpeed, 0});
    ASSERT_TRUE(RunToEvent("boss_floor_fire", 2));
    const auto fire = Events("boss_floor_fire").back();
    EXPECT_EQ(fire.Field("x"), "4.0");
    EXPECT_EQ(fire.Int("lane"), 2);
    EXPECT_NEAR(loss(pastFire), 100, 0.01) << "the ball's touch only: the fire stops short of it";
    RunSeconds(10.5);
    EXPECT_NEAR(loss(inFire), 100 + 100 * 10, 15) << "the ball's touch, then ten seconds of burning";
    EXPECT_NEAR(loss(pastFire), 100, 0.01);
    EXPECT_EQ(loss(above), 0) << "a lane above is out of it";
    const float burnt = loss(inFire);
    RunSeconds(1);
    EXPECT_EQ(loss(inFire), burnt) << "after ten seconds it burns no more";
    EXPECT_TRUE(Scene().FindObjectsOfType<BossFloorFire>().empty()) << "its flames are gone a second later";
}

TEST_F(BossTest, ItsHeadHurtsItMostAndItsFallSendsEveryoneRunningAndWinsTheDay) {
    LoadDay();
    Boss& boss = Machine(2);
    HealthControl& health = *boss.GetComponent<HealthControl>();
    health.maxHealth = health.currentHealth = 1e5f;
    boss.LavaDmg();
    EXPECT_EQ(health.currentHealth, 1e5f - Boss::kLavaDamage);
    // A Ruby on its lane: each shot that reaches it strikes the iron head as well.
    Defender& ruby = Dragon({3, 2, -1});
    ASSERT_TRUE(RunToEvent("boss_head_hit", 5));
    RunSeconds(0.1);
    const float perShot = 100 + Boss::kHeadDamage;
    const float taken = 1e5f - Boss::kLavaDamage - health.currentHealth;
    EXPECT_EQ(std::fmod(taken, perShot), 0) << taken;
    const auto* bar = Scene().FindWithTag(Boss::kLifeTag)->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->Value(), health.currentHealth / health.maxHealth) << "the bar across the screen follows";
    Scene().Destroy(ruby.gameObject());

    // Two soldiers on the field and one on its way: at its fall the soldiers run, the one on its
    // way never comes, and the day is won once the wreck has settled.
    engine::GameObject& a = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{9.5f, 1, 0});
    engine::GameObject& b = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{10, 4, 0});
    const std::string aName = a.Name();
    const std::string bName = b.Name();
    const engine::Handle<engine::GameObject> aLeft = &a;
    const engine::Handle<engine::GameObject> bLeft = &b;
    Spawner().SendBossWave(5);
    RunSeconds(0.5);
    const std::size_t spawnsBefore = Count("spawn");
    const std::string bossName = boss.gameObject().Name();
    health.TakeDamage(1e6f);
    EXPECT_TRUE(boss.isDead);
    EXPECT_EQ(Count("boss_death"), 1u);
    ASSERT_TRUE(RunUntil([&] { return !aLeft && !bLeft; }, 20)) << "the soldiers fled";
    std::map<std::string, std::string> how;
    for (const auto& e : Events("enemy_gone")) how[e.Field("name")] = e.Field("how");
    EXPECT_EQ(how[aName], "fled");
    EXPECT_EQ(how[bName], "fled");
    EXPECT_EQ(how[bossName], "died");
    ASSERT_TRUE(RunUntil([] { return Count("win") > 0; }, 10));
    EXPECT_EQ(Count("boss_explosion"), 1u);
    EXPECT_EQ(Count("spawn"), spawnsBefore) << "the spawner stopped at its fall";
    EXPECT_EQ(Count("win"), 1u);
}

}  // namespace
}  // namespace kivalor::testing
