// The Ruby: whom it shoots and which way it faces, how often, its two fireballs reused shot after
// shot, each hurting the first living thing it meets, and the crystals' changes.
#include "DragonFixture.h"

#include <algorithm>
#include <string>

#include "combat/Enemy.h"
#include "dragons/Defender_Ruby.h"
#include "dragons/ProjectileControl.h"
#include "progression/CrystalManager.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class RubyTest : public DragonFixture<Defender_Ruby, Egg::Ruby> {
protected:
    // The damage is static and one of the crystals raises it. Without this reset a later test that
    // expects kBaseDamage from a fireball could fail, depending on the order of the tests.
    void TearDown() override {
        Defender_Ruby::atkDamage = Defender_Ruby::kBaseDamage;
        DragonFixture::TearDown();
    }
    Defender_Ruby& Ruby(Vec3 at) { return Dragon(at); }
    // Shots are counted by their sound in the captured trace, not by the fireballs, since the same
    // two fireballs are used again and again. A change to the sound's name or to its trace line
    // would make this return 0.
    static std::size_t Shots() {
        std::size_t n = 0;
        for (const std::string& line : Events("sfx")) n += line.find("\"rubyFire\"") != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(RubyTest, ItShootsAlongItsLaneFacingTheNearestSoldierAndTurnsBackWhenTheLaneEmpties) {
    struct Case {
        const char* what;
        std::vector<Vec3> soldiers;
        bool shoots;
        float facing;  // while shooting
    };
    // The Ruby stands at x 4 on lane 3. In the last row one soldier is 5 ahead and the other 2
    // behind, so the nearer one turns it to -1.
    const Case cases[] = {
        {"an empty lane", {}, false, 1},
        {"a soldier in another lane", {{9, 2, 0}}, false, 1},
        {"a soldier far ahead", {{10, 3, 0}}, true, 1},
        {"one ahead and the nearest already past it", {{9, 3, 0}, {2, 3, 0}}, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField();
        Defender_Ruby& ruby = Ruby({4, 3, -1});
        std::vector<Enemy*> soldiers;
        for (Vec3 at : c.soldiers) soldiers.push_back(&StandingSoldier(at));
        RunSeconds(1);
        EXPECT_EQ(Shots() > 0, c.shoots);
        // Without a shot there is no facing to compare, so the first two rows end here.
        if (!c.shoots) continue;
        EXPECT_FLOAT_EQ(ruby.transform().LocalScale().x, c.facing);
        // Either fireball may be the one in flight. Those at rest are left out, because their
        // direction says nothing about the present shot.
        bool flewTheWayItFaces = false;
        for (auto& p : ruby.projectile)
            flewTheWayItFaces = flewTheWayItFaces || (!p->IsFree() && p->direction.x == c.facing);
        EXPECT_TRUE(flewTheWayItFaces);
        // The soldiers are removed outright, not killed, so the lane is empty at once.
        for (Enemy* e : soldiers) Scene().Destroy(e->gameObject());
        RunSeconds(2);
        EXPECT_FLOAT_EQ(ruby.transform().LocalScale().x, 1) << "facing the soldiers' side again once the lane is empty";
    }
}

TEST_F(RubyTest, ItFiresOncePerAttackIntervalWhileItsLaneHoldsASoldier) {
    for (float interval : {1.0f, 2.5f}) {
        SCOPED_TRACE(interval);
        LoadField();
        Defender_Ruby& ruby = Ruby({2, 4, -1});
        ruby.attackInterval = interval;
        StandingSoldier({10.5f, 4, 0});
        RunSeconds(10);
        // The first shot comes 0.3 s into the first attack; then one every interval (and a frame).
        double expected = std::floor((10 - 0.3) / (interval + 1.0 / 60)) + 1;
        // With an interval of 1 this expects floor(9.7 / 1.0167) + 1 = 10 shots, with 2.5
        // floor(9.7 / 2.5167) + 1 = 4. The margin of one covers a shot that falls close to the end
        // of the ten seconds.
        EXPECT_NEAR(static_cast<double>(Shots()), expected, 1);
    }
}

TEST_F(RubyTest, TwoFireballsAreReusedAndTheFirstIsShotAgainWhenBothAreBusy) {
    LoadField();
    Defender_Ruby& ruby = Ruby({1, 2, -1});
    ProjectileControl* first = ruby.projectile[0].Get();
    ProjectileControl* second = ruby.projectile[1].Get();
    // At two shots a second and a speed of 1, the first fireball has flown about one unit when the
    // third shot is due. The soldier is 9 units from the Ruby, so neither fireball has hit
    // anything and come free by then.
    ruby.attackInterval = 0.5f;
    for (auto& p : ruby.projectile) p->speed = 1;  // slow enough that both are out at once
    StandingSoldier({10, 2, 0});
    ASSERT_TRUE(RunUntil([] { return Shots() == 2; }, 3));
    EXPECT_FALSE(first->IsFree());
    EXPECT_FALSE(second->IsFree());
    // Kept from before the third shot, to show that this shot takes the first fireball and leaves
    // the second alone.
    float secondX = second->transform().Position().x;
    ASSERT_TRUE(RunUntil([] { return Shots() == 3; }, 3));
    // The tolerance leaves room for a frame or two of flight at speed 1, about 0.017 a frame.
    EXPECT_NEAR(first->transform().Position().x, ruby.firepoint->transform().Position().x, 0.05f)
        << "the first fireball starts again from the fire point";
    EXPECT_GT(second->transform().Position().x, secondX) << "the second flies on";
    EXPECT_EQ(All<ProjectileControl>().size(), 2u) << "no fireball is ever made per shot";
}

TEST_F(RubyTest, AFireballHurtsTheFirstLivingThingItMeetsOnceThenGoesBack) {
    LoadField();
    Defender_Ruby& ruby = Ruby({2, 5, -1});
    Enemy& a = StandingSoldier({6, 5, 0}, 1000);
    Enemy& b = StandingSoldier({6, 5, 0}, 1000);  // side by side: one fireball, one of them hurt
    ASSERT_TRUE(RunUntil([] { return Shots() == 1; }, 2));
    ProjectileControl* shot = nullptr;
    // Just after the first shot, the fireball that is not free is the one to follow.
    for (auto& p : ruby.projectile) {
        if (!p->IsFree()) shot = p.Get();
    }
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(RunUntil([&] { return shot->alreadyHit; }, 2));
    RunSeconds(0.1);
    // Which of the two is hit doesn't matter: both start at 1000, so their losses together must
    // equal one hit. Two hits would give twice the damage.
    EXPECT_FLOAT_EQ((1000 - Health(a)) + (1000 - Health(b)), Defender_Ruby::kBaseDamage);
    RunSeconds(ProjectileControl::kResetDelay);
    EXPECT_TRUE(shot->IsFree());
    // A fireball at rest is a child of its dragon again, ready for the next shot.
    EXPECT_EQ(shot->transform().Parent(), &ruby.transform()) << "back at its dragon's side";
}

TEST_F(RubyTest, SoldiersOnItsSquareMeetIt_YetNeverMeetEachOther) {
    LoadField();
    Defender_Ruby& ruby = Ruby({4, 3, -1});
    // At 4.1 and 4.2 the soldiers overlap each other as well as the Ruby at 4, so the missing
    // contact between them is not a matter of distance.
    Enemy& a = StandingSoldier({4.1f, 3, 0});
    Enemy& b = StandingSoldier({4.2f, 3, 0});
    RunSeconds(0.1);
    engine::Collider& ca = *a.GetComponent<engine::Collider>();
    engine::Collider& cb = *b.GetComponent<engine::Collider>();
    EXPECT_FALSE(ca.IsTouching(cb));
    for (Enemy* e : {&a, &b}) {
        bool touchesTheDragon = false;
        // Contact with one of the dragon's colliders is enough, whichever object below it carries
        // that collider.
        for (engine::Collider* c : ruby.gameObject().GetComponentsInChildren<engine::Collider>())
            touchesTheDragon = touchesTheDragon || c->IsTouching(*e->GetComponent<engine::Collider>());
        EXPECT_TRUE(touchesTheDragon) << e->gameObject().Name();
        EXPECT_TRUE(e->isAttacking) << e->gameObject().Name() << " stops to fight it";
    }
}

TEST_F(RubyTest, AFireballThatMissesEndsAtTheFieldsEdgeAndOneOutlivingItsRubyGoesAway) {
    LoadField();
    Defender_Ruby& ruby = Ruby({3, 1, -1});
    StandingSoldier({4, 2, 0});  // not its lane: the shots below are the test's own
    ProjectileControl* shot = ruby.projectile[0].Get();
    // Lane 1 is empty, so the Ruby does not shoot. The test does it by hand: it moves the fireball
    // to the fire point, then gives it a direction.
    shot->transform().SetPosition(ruby.firepoint->transform().Position());
    shot->Shoot({1, 0});
    ASSERT_TRUE(RunUntil([&] { return shot->IsFree(); }, 4)) << "the right edge sends it back";
    EXPECT_EQ(shot->transform().Parent(), &ruby.transform());

    // Placed after the first shot has come back, since it would have stopped that one before the
    // edge.
    Enemy& target = StandingSoldier({11, 1, 0}, 1000);  // hit after the Ruby's body has gone
    shot->transform().SetPosition(ruby.firepoint->transform().Position());
    shot->Shoot({1, 0});
    // No step runs between placing the target and this blow, so the Ruby gets no shot of its own
    // in and the hit below must come from the one in flight.
    ruby.GetComponent<HealthControl>()->TakeDamage(100000);
    ASSERT_TRUE(RunUntil([&] { return Health(target) < 1000; }, 3)) << "a shot in flight still hits";
    RunSeconds(1.5);
    // Both fireballs must be gone, the one that was never shot as well.
    EXPECT_TRUE(All<ProjectileControl>().empty()) << "with no dragon to go back to, the fireball goes";
}

TEST_F(RubyTest, TheCrystalsChangeItsDamageItsPaceItsRunAndItsHealth) {
    struct Case {
        int colour;
        float damage;
        float interval;
        float moveSpeed;
        const char* runTrigger;
        float health;
        float buttonCooldown;
    };
    // The plain values are read from the current tuning, so a change to those numbers doesn't
    // break the test. What a crystal changes is mostly written out in the rows.
    const KindTuning& t = DefenderTuning::Current().Of(Egg::Ruby);
    const float interval = DefenderTuning::Current().rubyAttackInterval;
    // The row with -1 is the plain Ruby, and the other rows differ from it by what their crystal
    // changes. For the blue one, a button that needs 30 s would drop to 20, while one that needs
    // 15 would keep its 15.
    const Case cases[] = {
        {-1, 100, interval, t.moveSpeed, "run", t.health, t.cooldown},
        {0, 175, interval, t.moveSpeed, "run", t.health, t.cooldown},
        // The blue crystal's recharge of 20 s, unless the button's own is quicker already.
        {1, 100, 1.25f, 3, "runFast", t.health, std::min(t.cooldown, Defender_Ruby::kBlueCrystalCooldown)},
        {2, 100, interval, t.moveSpeed, "run", 2 * t.health, t.cooldown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        // The day with its crystal is loaded before the Ruby is hatched, so the dragon starts with
        // the change in force.
        LoadCrystalDay(c.colour);
        Defender_Ruby& ruby = Ruby({3, 3, -1});
        EXPECT_EQ(Defender_Ruby::crystalUpgd, c.colour);
        EXPECT_FLOAT_EQ(Defender_Ruby::atkDamage, c.damage);
        EXPECT_FLOAT_EQ(ruby.attackInterval, c.interval);
        EXPECT_FLOAT_EQ(ruby.moveSpeed, c.moveSpeed);
        EXPECT_EQ(ruby.runTrigger, c.runTrigger);
        EXPECT_FLOAT_EQ(ruby.GetComponent<HealthControl>()->GetMax(), c.health);
        EXPECT_FLOAT_EQ(Button(Egg::Ruby).myCoolDown, c.buttonCooldown);
        if (c.colour == 1) {
            // The animator gets the inverse of the cooldown: 20 s gives 0.05.
            EXPECT_FLOAT_EQ(Button(Egg::Ruby).myAnimator->GetFloat("CDmod"), 1 / c.buttonCooldown);
        }
    }
}

}  // namespace
}  // namespace kivalor::testing
