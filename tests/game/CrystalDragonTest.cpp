// The Crystal dragon: hard and shining exactly while its lane holds an entry, the headbutt's blow and
// shove (the same for every colour, a shield taking the blow but not the shove), a headbutt waiting
// behind a shot, and what each crystal colour changes.
#include "DragonFixture.h"

#include <algorithm>
#include <string>

#include "combat/Enemy.h"
#include "dragons/Defender_Crystal.h"
#include "dragons/ProjectileControl.h"
#include "enemies/MagicShield.h"
#include "engine/BoxCollider.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "progression/CrystalManager.h"

namespace kivalor::testing {
namespace {

using engine::Vec3;

// The cases place a dragon on a field that the fixture loads, step the game with RunSeconds or
// RunUntil, and then read the dragon's fields, the captured trace events and the sound counts. A
// field is loaded before anything is put on it, and loops load a new one for each row so that rows
// don't affect each other. The y of a position is the lane and the x the place along it. Where
// only a blow matters, the touch and the impact are called by hand through OnTriggerStay and
// AnimationAttackEvent_1; one case lets a soldier walk in by itself. A crystal's colour is chosen
// by LoadCrystalDay before the dragon is made.
class CrystalDragonTest : public DragonFixture<Defender_Crystal, Egg::Crystal> {
protected:
    Defender_Crystal& Crystal(Vec3 at) { return Dragon(at); }
    // Reads the animator rather than the harden field, so a state that changes without reaching
    // the picture is noticed.
    static bool Shown(const Defender_Crystal& c) { return c.animator->GetBool("harden"); }
    static float Shine(const Defender_Crystal& c) { return c.material.GetFloat(engine::Material::kShineWithTime); }
};

TEST_F(CrystalDragonTest, ItHardensAndShinesExactlyWhileItsLaneHoldsAnEntry) {
    struct Case {
        const char* what;
        std::vector<Vec3> soldiers;
        bool hard;
    };
    // The dragon stands at x 4 in lane 3. A soldier at (9, 2) is therefore one lane off, and one
    // at x 1.5 is behind it but still in its lane.
    const Case cases[] = {
        {"an empty lane", {}, false},
        {"a soldier on another lane", {{9, 2, 0}}, false},
        {"a soldier far to the right, not yet touching", {{11, 3, 0}}, true},
        {"a soldier that has passed it", {{1.5f, 3, 0}}, true},
        {"two soldiers", {{8, 3, 0}, {10, 3, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField({Egg::Plant, Egg::Crystal});
        Defender_Crystal& crystal = Crystal({4, 3, -1});
        std::vector<Enemy*> soldiers;
        for (Vec3 at : c.soldiers) soldiers.push_back(&StandingSoldier(at));
        RunSeconds(0.1);
        EXPECT_EQ(crystal.harden, c.hard);
        EXPECT_EQ(Shown(crystal), c.hard);
        EXPECT_FLOAT_EQ(Shine(crystal), c.hard ? 1 : 0);
        // The 0.1 s covers several frames, so a write on each frame would give more than one
        // event. The count also needs a trace that starts empty with each load, since three rows
        // in turn expect exactly 1.
        EXPECT_EQ(Events("crystal_harden").size(), c.hard ? 1u : 0u) << "the look is written only when it changes";
        // The damage is far above a soldier's health, so one call fells each. With two soldiers
        // both must go before the lane is empty; with none the loop does nothing and the dragon
        // must simply stay soft.
        for (Enemy* e : soldiers) e->GetComponent<HealthControl>()->TakeDamage(1e9f);
        RunSeconds(0.1);
        EXPECT_FALSE(crystal.harden) << "the lane's last soldier is gone";
        EXPECT_FALSE(Shown(crystal));
        EXPECT_FLOAT_EQ(Shine(crystal), 0);
    }
}

// The soldier stays in the lane throughout, so the only thing that changes is the dragon itself.
// It has to harden again between the two halves, or the check after its death would pass without
// proving anything.
TEST_F(CrystalDragonTest, MovingOrDeadItNeverHardens) {
    LoadField({Egg::Plant, Egg::Crystal});
    Defender_Crystal& crystal = Crystal({4, 3, -1});
    StandingSoldier({10, 3, 0});
    RunSeconds(0.1);
    ASSERT_TRUE(crystal.harden);
    // The flag is set directly, without a real move, so the dragon stays in the same lane and only
    // the flag can soften it.
    crystal.isMoving = true;
    RunSeconds(0.1);
    EXPECT_FALSE(crystal.harden);
    EXPECT_FALSE(Shown(crystal));
    EXPECT_FLOAT_EQ(Shine(crystal), 0);
    crystal.isMoving = false;
    RunSeconds(0.1);
    EXPECT_TRUE(crystal.harden);
    crystal.GetComponent<HealthControl>()->TakeDamage(1e9f);
    RunSeconds(0.1);
    EXPECT_FALSE(crystal.harden);
    EXPECT_FLOAT_EQ(Shine(crystal), 0);
}

// The colours are -1 for no crystal, 0 red, 1 blue and 2 green. With the 125 of the test's name, a
// soldier of 1000 health must be left with 875 in each case.
TEST_F(CrystalDragonTest, EveryColoursHeadbuttDeals125AndShovesTheEnemyBack) {
    for (int colour : {-1, 0, 1, 2}) {
        SCOPED_TRACE(colour);
        LoadCrystalDay(colour);
        Defender_Crystal& crystal = Crystal({4, 2, -1});
        ASSERT_EQ(Defender_Crystal::crystalUpgd, colour);
        Enemy& soldier = StandingSoldier({7, 4, 0}, 1000);  // not its lane: the headbutt below is the test's own
        RunSeconds(0.1);
        // The impact event strikes whatever target holds, so setting it by hand stands in for the
        // touch that would normally choose the victim.
        crystal.target = soldier.gameObject();
        crystal.AnimationAttackEvent_1();
        EXPECT_FLOAT_EQ(Health(soldier), 1000 - Defender_Crystal::kHeadbuttDamage);
        // Compared exactly because no frame has run since the blow; after a step the timer could
        // already have counted down.
        EXPECT_FLOAT_EQ(soldier.pushTimer, Enemy::kPushSeconds);
        EXPECT_EQ(CountSfx("crystalHead"), 1u);
        EXPECT_EQ(Events("headbutt").size(), 1u);
        // The dust puffs on the enemy and goes.
        engine::Transform* dust = soldier.transform().Find(CrystalRig::kDust);
        ASSERT_NE(dust, nullptr);
        RunSeconds(Defender_Crystal::kDustSeconds + 0.1);
        EXPECT_EQ(soldier.transform().Find(CrystalRig::kDust), nullptr);
    }
}

// The 16 in the name means 1.6 seconds, the shortest time between two headbutts.
TEST_F(CrystalDragonTest, ASoldierThatWalksIntoItIsHeadbuttedBackOnceEvery16Seconds) {
    LoadField({Egg::Plant, Egg::Crystal});
    Defender_Crystal& crystal = Crystal({3, 1, -1});
    // Made straight from the template, not with StandingSoldier, because it has to keep its own
    // walking speed to come into contact again after each shove.
    engine::GameObject& o = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{5, 1, 0});
    Enemy& soldier = *o.GetComponent<Enemy>();
    // Set before the first frame so that the soldier begins with it. It must outlast all the
    // blows, and the damage at the end is counted down from this number.
    o.GetComponent<HealthControl>()->maxHealth = 100000;
    ASSERT_TRUE(RunUntil([] { return !Events("headbutt").empty(); }, 10));
    const float struckAt = soldier.transform().Position().x;
    RunSeconds(0.5);
    // The shove holds it back against its own walk for the next second.
    const float freeWalk = 0.5f * soldier.baseMoveSpeed;
    // Without a shove the soldier would walk the full freeWalk to the left in this half second. At
    // a speed of 1 that is 0.5, and the check allows a loss of less than 0.375.
    EXPECT_GT(soldier.transform().Position().x, struckAt - 0.75f * freeWalk);
    EXPECT_EQ(crystal.target.Get(), &o);
    RunSeconds(8);
    const std::size_t blows = Events("headbutt").size();
    // About 8.5 s have passed since the first blow, and 8.5 / 1.6 is 5.3, so at most five more can
    // follow it: six in all. The lower bound of four leaves time for the soldier to walk back
    // after a shove.
    EXPECT_GE(blows, 4u);
    EXPECT_LE(blows, 6u) << "no more than one headbutt each 1.6 s";
    EXPECT_GE(100000 - Health(soldier), Defender_Crystal::kHeadbuttDamage * static_cast<float>(blows));
}

TEST_F(CrystalDragonTest, ThroughAShieldTheShieldTakesTheBlowAndTheEnemyIsShovedAnyway) {
    LoadField({Egg::Plant, Egg::Crystal});
    Defender_Crystal& crystal = Crystal({3, 5, -1});
    Enemy& soldier = StandingSoldier({9, 2, 0}, 1000);
    // The bubble is a child of the soldier. The dragon is touched by the bubble's collider, yet it
    // must take the parent as its victim.
    engine::GameObject& bubble = Scene().CreateObject("Bubble", &soldier.gameObject());
    bubble.SetTag("MagicShield");
    auto& shieldCollider = bubble.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
    auto& shield = bubble.AddComponent<MagicShield>();
    shield.maxHealth = 500;
    // The shield needs a frame to mark its owner as shielded. The assertion below makes sure of
    // it, since otherwise the blow would land on the soldier.
    RunSeconds(0.1);
    ASSERT_TRUE(soldier.GetComponent<HealthControl>()->hasShield);
    crystal.OnTriggerStay(shieldCollider);
    EXPECT_EQ(crystal.target.Get(), &soldier.gameObject()) << "the shielded enemy is the victim";
    crystal.AnimationAttackEvent_1();
    EXPECT_FLOAT_EQ(soldier.pushTimer, Enemy::kPushSeconds) << "shoved all the same";
    // The push timer is read before this wait because it may run down; the health is read after
    // it, so that damage arriving late would show as well.
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Health(soldier), 1000) << "the raised shield took it";
    EXPECT_FLOAT_EQ(shield.shieldHealth, 500 - Defender_Crystal::kHeadbuttDamage);
}

TEST_F(CrystalDragonTest, AVictimGoneBeforeTheImpactIsNeitherHurtNorHeardAndOtherTagsAreIgnored) {
    LoadField({Egg::Plant, Egg::Crystal});
    Defender_Crystal& crystal = Crystal({3, 5, -1});
    Enemy& soldier = StandingSoldier({8, 2, 0});
    engine::GameObject& stranger = Scene().CreateObject("Stranger");
    stranger.SetTag("Defender");
    auto& strangerCollider = stranger.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
    RunSeconds(0.1);
    crystal.OnTriggerStay(strangerCollider);
    EXPECT_FALSE(crystal.isAttacking) << "only an enemy or its shield starts a headbutt";
    crystal.OnTriggerStay(*soldier.GetComponent<engine::Collider>());
    EXPECT_TRUE(crystal.isAttacking);
    Scene().Destroy(soldier.gameObject());
    // Gives the removal time to take effect while the headbutt is already under way, so the impact
    // comes with no victim left.
    RunSeconds(0.1);
    crystal.AnimationAttackEvent_1();
    EXPECT_EQ(CountSfx("crystalHead"), 0u);
    EXPECT_TRUE(Events("headbutt").empty());
}

TEST_F(CrystalDragonTest, ARedCrystalShootsShardsAlongTheLaneFacingTheNearestAndAHeadbuttWaitsForTheShot) {
    struct Case {
        const char* what;
        Vec3 soldier;
        // The sign of the dragon's x scale and of the shard's flight: 1 toward higher x, -1 toward
        // lower x. From x 5, a soldier at 10 gives 1 and one at 1.2 gives -1.
        float facing;
    };
    const Case cases[] = {
        {"a soldier ahead", {10, 3, 0}, 1},
        {"a soldier that has passed it", {1.2f, 3, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadCrystalDay(CrystalManager::kRed);
        Defender_Crystal& crystal = Crystal({5, 3, -1});
        Enemy& soldier = StandingSoldier(c.soldier);
        ASSERT_TRUE(RunUntil([] { return CountSfx("rubyFire") == 1; }, 2));
        EXPECT_TRUE(crystal.isShooting);
        EXPECT_FLOAT_EQ(crystal.transform().LocalScale().x, c.facing);
        bool flewThatWay = false;
        // Free shards are passed over, because one that isn't flying may still hold the direction
        // of an earlier flight.
        for (auto& p : crystal.projectile) flewThatWay = flewThatWay || (!p->IsFree() && p->direction.x == c.facing);
        EXPECT_TRUE(flewThatWay);
        // Touched while the shot runs: the headbutt waits for it.
        crystal.OnTriggerStay(*soldier.GetComponent<engine::Collider>());
        EXPECT_FALSE(crystal.isAttacking);
        // No second touch is given by hand, so the single call made during the shot must be enough
        // to start the headbutt once the shot ends.
        ASSERT_TRUE(RunUntil([&] { return crystal.isAttacking; }, 2));
        EXPECT_FALSE(crystal.isShooting);
        EXPECT_FLOAT_EQ(crystal.transform().LocalScale().x, 1) << "it headbutts facing the army";
        EXPECT_EQ(All<ProjectileControl>().size(), 2u) << "the two shards are reused";
    }
    // Without the red crystal it never shoots.
    LoadCrystalDay(-1);
    Crystal({5, 3, -1});
    StandingSoldier({10, 3, 0});
    // Twice the time within which the red crystal's first shot had to come.
    RunSeconds(4);
    EXPECT_EQ(CountSfx("rubyFire"), 0u);
}

TEST_F(CrystalDragonTest, TheCrystalsChangeItsShotItsRunItsButtonAndItsHealth) {
    struct Case {
        int colour;
        float moveSpeed;
        const char* runTrigger;
        float healthTimes;
        float buttonCooldown;
        bool dust;
    };
    // Expected figures are taken from the tuning in force, so changing the tuning doesn't break
    // the rows; only what a crystal alters is written out.
    const KindTuning& t = DefenderTuning::Current().Of(Egg::Crystal);
    const Case cases[] = {
        {-1, t.moveSpeed, "run", 1, t.cooldown, false},
        {0, t.moveSpeed, "run", 1, t.cooldown, false},
        // The blue crystal's recharge of 15 s, unless the button's own is quicker already.
        {1, 3, "runFast", 1, std::min(t.cooldown, Defender_Crystal::kBlueCrystalCooldown), true},
        {2, t.moveSpeed, "run", 2, t.cooldown, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        LoadCrystalDay(c.colour);
        Defender_Crystal& crystal = Crystal({3, 3, -1});
        EXPECT_EQ(Defender_Crystal::crystalUpgd, c.colour);
        EXPECT_FLOAT_EQ(crystal.moveSpeed, c.moveSpeed);
        EXPECT_EQ(crystal.runTrigger, c.runTrigger);
        HealthControl& health = *crystal.GetComponent<HealthControl>();
        EXPECT_FLOAT_EQ(health.GetMax(), c.healthTimes * t.health);
        // The doubled maximum of the green crystal must come filled, not leave the dragon at half
        // health. This is checked before the hit below lowers it.
        EXPECT_FLOAT_EQ(health.GetCurrent(), health.GetMax());
        // With blue, a tuned cooldown of 20 s would become 15, while one of 10 s would stay 10.
        EXPECT_FLOAT_EQ(Button(Egg::Crystal).myCoolDown, c.buttonCooldown);
        if (c.colour == 1) {
            // The animator takes a rate, not a time: a recharge of 15 s gives 1 / 15, about 0.067,
            // which keeps the button's picture in step with its cooldown.
            EXPECT_NEAR(Button(Egg::Crystal).myAnimator->GetFloat("CDmod"), 1 / c.buttonCooldown, 1e-6f);
        }
        EXPECT_EQ(crystal.dustTrailParticles->IsPlaying(), c.dust);
        health.TakeDamage(10);
        EXPECT_EQ(crystal.greenCrystalHit->IsPlaying(), c.colour == 2) << "the green crystal sparkles when hit";
    }
}

TEST_F(CrystalDragonTest, TheCutScenesCueHardensItAndCountsOneEntryHoweverOftenGiven) {
    LoadField({Egg::Plant, Egg::Crystal});
    Defender_Crystal& crystal = Crystal({5, 4, -1});
    RunSeconds(0.1);
    EXPECT_FALSE(crystal.harden);
    // Both calls come before the next frame, so a repeated cue must be recognised at once and not
    // only after an update.
    crystal.ExternalCallShine();
    crystal.ExternalCallShine();
    RunSeconds(0.1);
    EXPECT_TRUE(crystal.harden);
    EXPECT_FLOAT_EQ(Shine(crystal), 1);
    // The index is the dragon's own lane, 4. The entry has no soldier behind it, yet it also
    // counts once among the enemies alive.
    EXPECT_EQ(spawner->enemiesOnLane[4].size(), 1u);
    EXPECT_EQ(spawner->enemiesAlive, 1);
    RunSeconds(3);
    EXPECT_EQ(CountSfx("rubyFire"), 0u) << "no colour in the cut-scene: nothing is shot at the empty entry";
}

}  // namespace
}  // namespace kivalor::testing
