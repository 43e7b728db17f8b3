// Fights and their ends: a soldier stops at the first plant or standing dragon it touches and deals a
// blow at each attack's marked frame; the fight ends when the target dies or is moved, or when the
// soldier is shoved off its spot (0.5 or more and the blow misses). Then dying, fleeing, cheering.
#include "tests/game/CombatFixture.h"

#include "engine/Animator.h"
#include "field/Defender.h"

namespace kivalor::testing {
namespace {

// A dragon that only stands (or is being moved by the player).
class StandingDragon : public Defender {
public:
    // Every override is empty, so this class adds no blow, sound or crystal upgrade of its own to
    // a fight. The test below needs it just for the isMoving flag it inherits from Defender.
    void AnimationPlayAttackVoice() override {}
    void AnimationAttackEvent_1() override {}
    void AnimationAttackEvent_2() override {}
    void SetSpawningSound() override {}
    void CheckForAttack() override {}
    void SetCrystalUpgrade() override {}
};

class EnemyFightTest : public CombatFixture {
protected:
    // The fixture's own set-up has to come before Build. Tests with a table of cases call Build
    // again for each case, so that one case's soldier and target don't carry over into the next.
    void SetUp() override {
        CombatFixture::SetUp();
        Build();
    }
    // A soldier walking into a plant; returns once the fight has begun.
    Enemy_Knight& Engage(HealthControl*& target) {
        // Fills in the caller's pointer. The plant stands 0.7 to the left of the soldier's start
        // and in the same lane, so the soldier has to walk into it.
        target = &Target({4.5f, 3, -1});
        Enemy_Knight& e = Soldier({5.2f, 3, -1});
        // Gives up after 120 frames, so a soldier that never engages fails the expectation below
        // instead of looping for ever. It stops on the first frame with isAttacking set, which
        // leaves the plant at full health for the callers.
        for (int i = 0; i < 120 && !e.isAttacking; ++i) engine.Step();
        EXPECT_TRUE(e.isAttacking);
        return e;
    }
};

TEST_F(EnemyFightTest, StopsAtAPlantAndStrikesEachInterval) {
    HealthControl* plant = nullptr;
    Enemy_Knight& e = Engage(plant);
    // Read after contact, since the soldier was still walking until then.
    float spot = e.transform().Position().x;
    // Three blows fit in here: one at the start of the fight and one after each of the two
    // intervals. The extra half second leaves the third attack time to reach its marked frame.
    Seconds(e.attackInterval * 2 + 0.5f);
    EXPECT_FLOAT_EQ(e.transform().Position().x, spot) << "a fighting soldier stands";
    EXPECT_FLOAT_EQ(plant->GetCurrent(), 200 - 3 * e.attackDamage);
    EXPECT_FALSE(e.animator->GetBool("Run"));
}

TEST_F(EnemyFightTest, TheFightEndsWhenTheTargetDiesOrIsMovedAway) {
    struct Case {
        const char* what;
        // Run on the target once the fight has begun; it is the one thing that differs between the
        // cases.
        std::function<void(HealthControl&)> act;
    };
    const Case cases[] = {
        {"the target dies", [](HealthControl& h) { h.TakeDamage(10000); }},
        {"the player moves the target away",
         [](HealthControl& h) {
             // Still in lane 3 but three units further left, out of the soldier's reach until it
             // has walked there.
             h.transform().SetPosition({1.5f, 3, -1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        HealthControl* plant = nullptr;
        Enemy_Knight& e = Engage(plant);
        c.act(*plant);
        // The soldier may notice the end as late as its next attack, so the wait covers a whole
        // interval and a little more.
        Seconds(e.attackInterval + 0.1f);
        EXPECT_FALSE(e.isAttacking);
        EXPECT_TRUE(e.animator->GetBool("Run"));
        EXPECT_FLOAT_EQ(e.transform().LocalScale().x, -1) << "faces left again";
        // The walk is checked over a single frame, so it proves that the soldier is moving now and
        // not just that it moved at some time during the wait.
        float x = e.transform().Position().x;
        engine.Step();
        EXPECT_LT(e.transform().Position().x, x) << "walks on";
    }
}

TEST_F(EnemyFightTest, ABlowMissesWhenTheSoldierWasShovedHalfAUnitOrMore) {
    struct Case {
        float shove;
        bool lands;
    };
    // 0.49 and 0.5 sit on either side of the limit: a shove of exactly 0.5 already misses.
    const Case cases[] = {{0.3f, true}, {0.49f, true}, {0.5f, false}, {2.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shove);
        Build();
        HealthControl* plant = nullptr;
        Enemy_Knight& e = Engage(plant);
        // Moves the soldier directly and without a frame in between, so the blow below is judged
        // at exactly this distance from its spot.
        e.transform().Translate({c.shove, 0, 0});
        // Calls the blow by hand instead of waiting for the marked frame. The expected health
        // counts this blow alone, which holds because Engage returns before the first one has
        // landed.
        e.AttackDamage();
        EXPECT_FLOAT_EQ(plant->GetCurrent(), c.lands ? 200 - e.attackDamage : 200);
        // Off its spot, the fight is over at the next check.
        Seconds(e.attackInterval + 0.1f);
        // Expected in all four cases: a shove of 0.3 still lets the blow land, yet it ends the
        // fight too.
        EXPECT_FALSE(e.isAttacking);
    }
}

TEST_F(EnemyFightTest, IgnoresWhatItMustNotFight) {
    struct Case {
        const char* what;
        const char* tag;
        bool moving;
        bool dead;
    };
    // Each row breaks one condition for a fight: the target is being moved, is dead, or has a tag
    // that soldiers don't attack.
    const Case cases[] = {
        {"a dragon being moved by the player", "Defender", true, false},
        {"a dead plant", "Plant", false, true},
        {"anything not a dragon or a plant", "Egg", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        HealthControl& target = Target({4.5f, 3, -1}, 200, c.tag);
        // The tag alone doesn't say that a dragon is being moved; that flag lives on the Defender
        // component, so one is added here.
        if (c.moving) target.gameObject().AddComponent<StandingDragon>().isMoving = true;
        // Killed before the soldier exists, so the soldier meets a target that is already dead
        // rather than losing one in the middle of a fight.
        if (c.dead) target.TakeDamage(10000);
        Enemy_Knight& e = Soldier({5.2f, 3, -1});
        Seconds(3);
        EXPECT_FALSE(e.isAttacking);
        // Being left of the target's 4.5 shows that the soldier passed it. Without this check, a
        // soldier that merely stood still would pass the test.
        EXPECT_LT(e.transform().Position().x, 4.5f) << "it walked on through";
    }
}

TEST_F(EnemyFightTest, FlinchesOnlyWhileWalkingOrStandingInAFight) {
    Enemy_Knight& e = Soldier({8, 2, -1});
    Seconds(1.5f);  // a hit reaction needs a second of game time since the last
    // The flinch is expected from the walking state, so the test stops here if the soldier isn't
    // in it yet.
    ASSERT_TRUE(e.animator->IsState("Charge"));
    e.myHealthControl->TakeDamage(10);
    engine.Step();
    EXPECT_TRUE(e.animator->IsState("hit"));
    // Lets the second between hit reactions run out again. Otherwise the missing flinch below
    // could be put down to that limit rather than to the killing hit.
    Seconds(1.5f);
    e.myHealthControl->TakeDamage(1000);  // the killing hit plays the fall, not the flinch
    engine.Step();
    EXPECT_TRUE(e.animator->IsState("DieBack"));
}

TEST_F(EnemyFightTest, DyingOnScreenCriesFallsLeavesMeatAndGoes) {
    Enemy_Knight& e = Soldier({7, 3, -1});
    engine.Step();
    // The reference can't be used once the body is removed, so the handle is what tells whether
    // the enemy still exists.
    engine::Handle<Enemy> handle = &e;
    // Drops what was traced while the soldier came in, so the voice and enemy_gone counts below
    // belong to this death.
    engine::Trace::ClearCaptured();
    e.myHealthControl->TakeDamage(10000);
    // No frame runs between the blow and these checks: the count, the lane list, the cry and the
    // colliders must all change within TakeDamage itself.
    EXPECT_EQ(spawner->enemiesAlive, 0);
    EXPECT_FALSE(OnLane(e, 3));
    EXPECT_EQ(Events("voice").size(), 1u) << "its death cry";
    for (auto& c : e.allColliders) EXPECT_FALSE(c->Enabled());
    // Together with the next wait this brackets the half second: no meat at 0.4 s, one drop at 0.6
    // s.
    Seconds(0.4f);
    EXPECT_TRUE(Scene().FindObjectsOfType<MeatDrop>().empty());
    Seconds(0.2f);
    EXPECT_EQ(Scene().FindObjectsOfType<MeatDrop>().size(), 1u) << "meat half a second after";
    EXPECT_TRUE(handle.Alive());
    // Brings the time since the death to 1.6 s, just past the removal at 1.5 s.
    Seconds(1);
    EXPECT_FALSE(handle.Alive()) << "the body is removed 1.5 s after the death";
    // Asserted rather than expected because the next line reads element 0, which must exist. It
    // also shows that the enemy is reported gone just once.
    ASSERT_EQ(Events("enemy_gone").size(), 1u);
    EXPECT_NE(Events("enemy_gone")[0].find("\"how\":\"died\""), std::string::npos);
}

TEST_F(EnemyFightTest, AFleeingEnemyTurnsRunsRightAndVanishesWithoutMeat) {
    // Starts far to the right, so that the five seconds of running below are enough for it to
    // vanish.
    Enemy_Knight& e = Soldier({10.5f, 3, -1});
    engine.Step();
    engine::Handle<Enemy> handle = &e;
    e.Flee();
    // Flee starts with a wind-up in which the enemy turns, so the flag and the run to the right
    // are checked after it.
    Seconds(1.3f);
    EXPECT_TRUE(e.flee);
    // The scale's sign is the facing: 1 is right, and a walking soldier has -1.
    EXPECT_FLOAT_EQ(e.transform().LocalScale().x, 1) << "faces right";
    float x = e.transform().Position().x;
    engine.Step();
    EXPECT_GT(e.transform().Position().x, x);
    Seconds(5);
    EXPECT_FALSE(handle.Alive());
    EXPECT_EQ(spawner->enemiesAlive, 0);
    EXPECT_TRUE(Scene().FindObjectsOfType<MeatDrop>().empty());
    ASSERT_EQ(Events("enemy_gone").size(), 1u);
    EXPECT_NE(Events("enemy_gone")[0].find("\"how\":\"fled\""), std::string::npos);
}

TEST_F(EnemyFightTest, AnEnemyKilledWhileTurningToFleeStaysWhereItFell) {
    Enemy_Knight& e = Soldier({8, 3, -1});
    engine.Step();
    e.Flee();
    // Still inside the wind-up, so the flight is pending but hasn't begun when the blow falls.
    Seconds(0.6f);
    e.myHealthControl->TakeDamage(10000);
    float x = e.transform().Position().x;
    Seconds(0.8f);  // past the flight's wind-up, before the body is removed
    // By now 1.4 s have passed since Flee and 0.8 s since the death. A flight that wasn't called
    // off would have set the flag and moved the body, while the body itself stays until 1.5 s, so
    // the reference is still good.
    EXPECT_FALSE(e.flee);
    EXPECT_FLOAT_EQ(e.transform().Position().x, x);
}

TEST_F(EnemyFightTest, WhenThePlayerLosesEveryEnemyCheersInPlaceStillCounted) {
    Enemy_Knight& a = Soldier({7, 2, -1});
    Enemy_Knight& b = Soldier({9, 4, -1});
    engine.Step();
    // Raises the end of the game directly, so no enemy has to reach the cave first.
    GameStatus::endGameDelegate.Invoke();
    engine.Step();
    for (Enemy_Knight* e : {&a, &b}) {
        // A cheering enemy is flagged dead although nothing killed it, so isDead can't be read as
        // "no longer counted": the count below stays at 2.
        EXPECT_TRUE(e->isDead);
        EXPECT_TRUE(e->animator->IsState("Victory"));
    }
    float x = a.transform().Position().x;
    Seconds(1);
    EXPECT_FLOAT_EQ(a.transform().Position().x, x);
    EXPECT_EQ(spawner->enemiesAlive, 2);
    // One cheer for each soldier, even after a further second in the Victory state.
    EXPECT_EQ(Events("enemy_cheer").size(), 2u);
}

}  // namespace
}  // namespace kivalor::testing
