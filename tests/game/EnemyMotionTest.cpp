// How enemies move: the route along the lane, past the field's edge and up into the cave (leaving
// the lane list but still counted alive, and counted once however it leaves), the wind and the push.
#include "tests/game/CombatFixture.h"

#include "enemies/MagicShield.h"
#include "engine/Time.h"

namespace kivalor::testing {
namespace {

constexpr float kStep = engine::Time::kFrameStep;

class EnemyMotionTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Build();
    }
};

TEST_F(EnemyMotionTest, WalksTheLaneThenClimbsAtTheEdgeStillCounted) {
    struct Case {
        const char* what;
        float x;
        bool onLaneAfter;
        float dx;  // per unit of speed, in one frame
        float dy;
    };
    const Case cases[] = {
        {"just inside the field it walks left", 0.01f, true, -kStep, 0},
        {"at the edge it leaves its lane list and turns up", 0.0f, false, 0, kStep},
        {"past the edge (pushed there) it climbs too", -0.2f, false, 0, kStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        Enemy& e = Soldier({c.x, 3, -1});
        e.baseMoveSpeed = 1;
        engine.Step();
        EXPECT_EQ(OnLane(e, 3), c.onLaneAfter);
        EXPECT_EQ(spawner->enemiesAlive, 1) << "leaving the lane list is not leaving the field";
        EXPECT_NEAR(e.transform().Position().x, c.x + c.dx, 1e-5f);
        EXPECT_NEAR(e.transform().Position().y, 3 + c.dy, 1e-5f);
    }
}

TEST_F(EnemyMotionTest, ClimbsStraightUpToTheCaveHeightThenUpAndLeft) {
    Enemy& e = Soldier({0, 3, -1});
    e.baseMoveSpeed = 1;
    engine.Step();
    while (e.transform().Position().y < Enemy::kCaveClimbTop) {
        EXPECT_FLOAT_EQ(e.transform().Position().x, 0) << "at y " << e.transform().Position().y;
        engine.Step();
        ASSERT_LT(e.transform().Position().y, 6) << "never reached the top of the climb";
    }
    engine::Vec3 top = e.transform().Position();
    engine.Step();
    EXPECT_NEAR(e.transform().Position().x, top.x - kStep, 1e-5f);
    EXPECT_NEAR(e.transform().Position().y, top.y + kStep, 1e-5f);
}

TEST_F(EnemyMotionTest, AnEnemyPastTheEdgeIsCountedOnceWhenItDies) {
    Enemy& climber = Soldier({0, 2, -1});
    Enemy& walker = Soldier({6, 4, -1});
    engine.Step();
    EXPECT_EQ(spawner->enemiesAlive, 2);
    climber.DeathSequence(true);
    climber.DeathSequence(true);
    EXPECT_EQ(spawner->enemiesAlive, 1);
    Seconds(2);  // its body is removed
    EXPECT_EQ(spawner->enemiesAlive, 1);
    engine::GameObject::Destroy(walker.gameObject());  // removed without dying
    engine.Step();
    EXPECT_EQ(spawner->enemiesAlive, 0);
    EXPECT_TRUE(spawner->enemiesOnScene.empty());
}

TEST_F(EnemyMotionTest, WindBlowsAStandingEnemyBackUnlessItsShieldIsUp) {
    struct Case {
        const char* what;
        bool shield;
        float drift;  // over the wind's half second
    };
    const Case cases[] = {
        {"0.6 units a second at speed 1", false, Enemy::kWindPushBack * Enemy::kWindSeconds},
        {"a raised shield holds it", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        Enemy& e = Soldier({6, 3, -1});
        if (c.shield) {
            engine::GameObject& holder = Scene().CreateObject("Shield", &e.gameObject());
            holder.AddComponent<MagicShield>().maxHealth = 100;
        }
        engine.Step();
        e.isAttacking = true;  // standing in a fight: no walking of its own
        e.currentMoveSpeed = 1;
        float x0 = e.transform().Position().x;
        e.SetStatus(Enemy::Status::Wind);
        Seconds(0.25f);
        EXPECT_NEAR(e.transform().Position().x - x0, c.drift / 2, 1e-3f);
        Seconds(1);
        EXPECT_NEAR(e.transform().Position().x - x0, c.drift, 2 * kStep * Enemy::kWindPushBack);
        EXPECT_EQ(e.status, Enemy::Status::Normal);
    }
}

TEST_F(EnemyMotionTest, APushShovesRightAtThreeTimesBaseTimesCurrentSpeedFadingOverASecond) {
    Enemy& e = Soldier({4, 3, -1});
    engine.Step();
    e.isAttacking = true;
    e.baseMoveSpeed = 0.5f;
    e.currentMoveSpeed = 0.8f;
    float x0 = e.transform().Position().x;
    e.Push();
    engine.Step();
    // The first frame at full strength: 3 · b · c units a second.
    EXPECT_NEAR(e.transform().Position().x - x0, 3 * 0.5f * 0.8f * kStep, 1e-5f);
    Seconds(1.5f);
    // Fading linearly to nothing over a second: 1.5 · b · c in all (give or take a frame's step).
    float shove = e.transform().Position().x - x0;
    EXPECT_NEAR(shove, 1.5f * 0.5f * 0.8f, 3 * 0.5f * 0.8f * kStep);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(e.transform().Position().x - x0, shove) << "the push is over";
}

TEST_F(EnemyMotionTest, LowerLanesAreDrawnInFrontAndTheClimbSortsByHeight) {
    Enemy& low = Soldier({8, 1, -1});
    Enemy& high = Soldier({8, 5, -1});
    Enemy& climber = Soldier({0, 2, -1});
    engine.Step();
    EXPECT_EQ(low.sortingGroup->sortingOrder, 51);
    EXPECT_EQ(high.sortingGroup->sortingOrder, 11);
    EXPECT_EQ(climber.myLane, 2);
    Seconds(1);
    // Climbing, it sorts by its height: 61 - round(10 y).
    float y = climber.transform().Position().y;
    EXPECT_NEAR(climber.sortingGroup->sortingOrder, Enemy::kSortBase - 10 * y, 1);
    EXPECT_LT(climber.sortingGroup->sortingOrder, 41);
}

}  // namespace
}  // namespace kivalor::testing
