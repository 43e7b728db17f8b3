// The archer: whom she aims at (the rearmost dragon of her lane, none while one stands within three
// squares), where she aims from, the launch that lands on her target, what spoils her aim, and her
// arrows: what they hit on the way up and down, the carried Emerald at any height, the ground.
#include "FieldFixture.h"

#include <cmath>

#include "content/EnemyData.h"
#include "enemies/ArcherRig.h"
#include "enemies/Enemy_Archer.h"
#include "enemies/Enemy_Arrow.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Physics.h"
#include "field/Defender.h"
#include "field/FieldLayers.h"
#include "field/MascotRig.h"
#include "progression/GameSettings.h"
#include "progression/Notebook.h"

namespace kivalor::testing {
namespace {

using engine::Vec3;

// Follows an archer's attack from the choice of a target through the traced aiming line and the
// launch to the arrow's hit, and checks the rules for her pace, notebook entry and data file as
// well. Some tests let her run the whole attack and read the "archer_aim", "archer_shot" and
// "arrow_hit" events; others enter midway, by computing a launch directly or loosing an arrow by
// hand. Cases that need a field load a fresh one, so no dragon, arrow or event of an earlier case
// counts. Where distance matters, her base speed is set to zero before the engine runs.
class ArcherTest : public FieldFixture {
protected:
    // An archer standing at x on a lane, too tough for the Rubies to bring down while a test runs.
    Enemy_Archer& Archer(float x, int lane) {
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and this
        // helper has to return a reference.
        const TemplateInfo* info = Templates::Find("archer");
        EXPECT_NE(info, nullptr);
        engine::GameObject& o = Scene().Instantiate(info->prefab, Vec3{x, static_cast<float>(lane), 0});
        auto& health = *o.GetComponent<HealthControl>();
        // Both values are raised together, so she starts at full health. A test that wants her
        // dead must deal more than this million.
        health.maxHealth = health.currentHealth = 1e6f;
        return *o.GetComponent<Enemy_Archer>();
    }
    Defender& Dragon(float x, int lane) { return Hatch(Egg::Ruby, Vec3{x, static_cast<float>(lane), -1}); }
    std::vector<Enemy_Arrow*> Arrows() { return All<Enemy_Arrow>(); }
};

TEST_F(ArcherTest, SheAimsAtTheRearmostDragonOfHerLaneOnlyWhenNoneStandsWithinThreeSquares) {
    struct Case {
        const char* what;
        float archerX;
        std::vector<float> dragons;  // on her lane 3
        std::vector<float> others;   // on lane 4
        float expected;              // the target's x, or 0 for none
    };
    // Zero can mean "no target" because no dragon here stands at x = 0. The limit itself is
    // allowed: 9 - 6 = 3 gives a target, 8.9 - 6 = 2.9 gives none. In the fifth case the dragon at
    // 7 is two squares away and also rules out the one at 2.
    const Case cases[] = {
        {"an empty lane", 9, {}, {5}, 0},
        {"one dragon exactly three squares ahead", 9, {6}, {}, 6},
        {"one dragon 2.9 squares ahead", 8.9f, {6}, {}, 0},
        {"the rearmost of three", 9, {4, 2, 6}, {}, 2},
        {"a front dragon too close spoils every shot", 9, {2, 7}, {}, 0},
        {"dragons of another lane don't count", 9, {3}, {8, 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField();
        for (float x : c.dragons) Dragon(x, 3);
        for (float x : c.others) Dragon(x, 4);
        Enemy_Archer& archer = Archer(c.archerX, 3);
        archer.baseMoveSpeed = 0;  // stands where she was put
        engine.Step();
        // Called by hand so that the choice can be read at once; the 0.2 s below then show whether
        // she acts on it herself.
        archer.GetTarget();
        Defender* target = archer.target.Get();
        if (c.expected == 0) {
            EXPECT_EQ(target, nullptr);
            RunSeconds(0.2);
            EXPECT_FALSE(archer.isAiming) << "she walks on";
            EXPECT_TRUE(Events("archer_aim").empty());
        } else {
            ASSERT_NE(target, nullptr);
            EXPECT_FLOAT_EQ(target->transform().Position().x, c.expected);
            RunSeconds(0.2);
            EXPECT_TRUE(archer.isAiming);
        }
    }
}

TEST_F(ArcherTest, SheNeverAimsFromBeyondTheFieldsEdgeNorOnceShePassedTheField) {
    struct Case {
        float x;
        bool aims;
    };
    // The right-hand limit lies between 9.1, where she still aims, and 9.11, where she doesn't. On
    // the left a hundredth of a square past zero is already too far.
    for (const Case c : {Case{9.5f, false}, Case{9.11f, false}, Case{9.1f, true}, Case{-0.01f, false}}) {
        SCOPED_TRACE("at x = " + std::to_string(c.x));
        LoadField();
        // At the right edge the dragon is at least 8.1 squares ahead, so the three-square rule
        // can't be what stops her. Once she is past the field, it stands behind her.
        Dragon(c.x < 0 ? 5 : 1, 2);
        Enemy_Archer& archer = Archer(c.x, 2);
        archer.baseMoveSpeed = 0;
        RunSeconds(0.2);
        EXPECT_EQ(archer.isAiming, c.aims);
    }
}

TEST_F(ArcherTest, TheLaunchRisesFiveDegreesPerSquareAndLandsAtItsDistance) {
    const float g = 9.81f;
    // Six squares give 6 * 5 = 30 degrees. The range formula v = sqrt(d * g / sin(2 * angle)) then
    // gives about 8.24 units a second and a flight of about 0.84 s. The angle in degrees is
    // negative, while angleRad is positive.
    const ArcherShot six = ArcherShot::Compute(6, g);
    ASSERT_TRUE(six.valid);
    EXPECT_FLOAT_EQ(six.angle, -30);
    EXPECT_NEAR(six.angleRad * engine::Mathf::kRad2Deg, 30, 1e-4);
    EXPECT_NEAR(six.velocityRaw, std::sqrt(6 * g / std::sin(60 * engine::Mathf::kDeg2Rad)), 1e-4);
    EXPECT_NEAR(six.timeOfFlight, 2 * six.velY / g, 1e-6);
    // Despite its name this is the distance itself, 6 squares, and not one sixth.
    EXPECT_NEAR(six.inverseDistance, 6, 1e-4);
    EXPECT_LT(six.velocityVector.x, 0) << "leftwards";
    EXPECT_GT(six.velocityVector.y, 0) << "and up";
    // No launch lands behind her, at her feet, past a quarter turn, or without gravity.
    for (auto [d, gravity] : {std::pair{0.0f, g}, {-2.0f, g}, {18.0f, g}, {25.0f, g}, {6.0f, 0.0f}}) {
        SCOPED_TRACE("distance " + std::to_string(d) + ", gravity " + std::to_string(gravity));
        const ArcherShot none = ArcherShot::Compute(d, gravity);
        EXPECT_FALSE(none.valid);
        // A refused launch must still hold finite numbers. The plain formula would not give them:
        // 18 squares means 90 degrees, where sin(180) is practically zero, and 25 squares puts a
        // negative sine under the root.
        EXPECT_TRUE(std::isfinite(none.velocityVector.x) && std::isfinite(none.velocityVector.y));
    }
}

TEST_F(ArcherTest, HerTracedLineAndHerArrowLandOnTheTargetsSquareAtEveryDistance) {
    // From x = 9 these targets are 8 down to 3 squares away, which covers launch angles from 40
    // down to 15 degrees.
    for (float targetX : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) {
        SCOPED_TRACE("target at x = " + std::to_string(targetX));
        LoadField();
        Defender& victim = Dragon(targetX, 3);
        Enemy_Archer& archer = Archer(9, 3);
        archer.baseMoveSpeed = 0;
        auto* health = victim.GetComponent<HealthControl>();
        const float before = health->currentHealth;
        std::size_t longest = 0;
        Vec3 end;
        // The condition also records the line while it waits, keeping the greatest number of
        // points seen and the last point of that line. The checks below then don't depend on the
        // line still being there once the arrow is loosed.
        ASSERT_TRUE(RunUntil(
            [&] {
                engine::LineRenderer* line = archer.lineYellow.Get();
                if (line != nullptr && line->PositionCount() > longest) {
                    longest = line->PositionCount();
                    end = line->GetPosition(longest - 1);
                }
                return !Events("archer_shot").empty();
            },
            6));
        EXPECT_NEAR(end.x, targetX, 0.5) << "the traced flight ends over the target's square";
        // A flight that ends within a step needs a point for that step too: three squares take
        // about 0.405 s, or 24.3 steps, hence 25 points. The small subtraction keeps a rounding
        // error from adding a point to a flight of a whole number of steps.
        EXPECT_EQ(longest, static_cast<std::size_t>(std::ceil(archer.timeOfFlight * 60 - 1e-3)))
            << "one point per physics step of the flight";
        ASSERT_TRUE(RunUntil([&] { return !Events("arrow_hit").empty(); }, 3));
        // The closing quote belongs to the searched text, so a longer name that merely begins with
        // the victim's doesn't match.
        EXPECT_NE(Events("arrow_hit")[0].find("\"in\":\"" + victim.gameObject().Name() + "\""), std::string::npos)
            << Events("arrow_hit")[0];
        ASSERT_FALSE(Arrows().empty());
        EXPECT_EQ(Arrows()[0]->transform().Parent(), &victim.transform()) << "it sticks in its victim";
        EXPECT_LT(health->currentHealth, before);
        // She may lose no more than one arrow's damage; the thousandth allows for float rounding.
        EXPECT_GE(health->currentHealth, before - Arrows()[0]->damage - 1e-3f);
    }
}

TEST_F(ArcherTest, WindFleeingAndDeathSpoilTheAimWithoutAnArrow) {
    enum class Spoil { Wind, Flee, Death };
    for (Spoil spoil : {Spoil::Wind, Spoil::Flee, Spoil::Death}) {
        SCOPED_TRACE(static_cast<int>(spoil));
        LoadField();
        Dragon(1, 4);  // far: the longest flight, the longest aim
        Enemy_Archer& archer = Archer(9, 4);
        archer.baseMoveSpeed = 0;
        // More than three points on the line prove that the aim is under way; spoiling it earlier
        // would test nothing.
        ASSERT_TRUE(RunUntil([&] { return archer.lineYellow->PositionCount() > 3; }, 2));
        switch (spoil) {
            case Spoil::Wind:
                archer.SetStatus(Enemy::Status::Wind);
                break;
            case Spoil::Flee:
                archer.Flee();
                break;
            case Spoil::Death:
                // Ten times the health the fixture gave her, so one blow is enough.
                archer.GetComponent<HealthControl>()->TakeDamage(1e7f);
                break;
        }
        const bool flees = spoil == Spoil::Flee;
        // The flight order takes effect after the fright's wind-up.
        RunSeconds(flees ? Enemy::kFleeWindUp + 0.05 : 0.05);
        // The line and the mark may already be gone along with her, so a null handle counts as
        // cleared.
        EXPECT_EQ(archer.lineYellow.Get() ? archer.lineYellow->PositionCount() : 0u, 0u) << "the line is cleared";
        EXPECT_FALSE(archer.targetSprite.Get() != nullptr && archer.targetSprite->ActiveSelf()) << "and the mark";
        // Only wind and flight are expected to end the aim with an abort event, and it must be the
        // latest one.
        if (spoil != Spoil::Death) {
            EXPECT_NE(Events("archer_aim").back().find(flees ? "abort_flee" : "abort_wind"), std::string::npos)
                << Events("archer_aim").back();
        }
        // Running on catches a shot that was merely delayed by the spoiling.
        RunSeconds(0.4);
        EXPECT_TRUE(Events("archer_shot").empty()) << "no arrow leaves the bow";
        EXPECT_TRUE(Arrows().empty());
    }
}

TEST_F(ArcherTest, AfterAGustSheAimsAgainAtTheSameDragon) {
    LoadField();
    Defender& victim = Dragon(2, 1);
    Enemy_Archer& archer = Archer(9, 1);
    archer.baseMoveSpeed = 0;
    ASSERT_TRUE(RunUntil([&] { return archer.lineYellow->PositionCount() > 3; }, 2));
    archer.SetStatus(Enemy::Status::Wind);
    // The five seconds have to cover the rest of the gust as well as a whole new aim.
    ASSERT_TRUE(RunUntil([&] { return !Events("archer_shot").empty(); }, 5));
    EXPECT_EQ(archer.target.Get(), &victim);
    EXPECT_EQ(Events("archer_aim").size(), 3u) << "started, spoilt, started again";
}

// Arrows fired by hand through a box: what counts as a hit on the way up and on the way down.
TEST_F(ArcherTest, AnArrowHitsOnlyComingDownLeftOfItsStartExceptACarriedEmerald) {
    struct Case {
        const char* what;
        Vec3 box;     // where the thing to hit stands
        bool emerald; // the mascot's carried Emerald instead of a dragon-like box
        bool hits;
    };
    // Loosed from (9, 1) at 40 degrees: it climbs to about 2.7 and comes down at x = 1. A dragon's
    // box reaches 0.1 above an archer's fire point on its lane.
    const Case cases[] = {
        {"a dragon under its climb", {8, 2, -1}, false, false},
        {"a dragon where it comes down", {1.5f, 0.6f, -1}, false, true},
        {"the carried Emerald under its climb", {8, 1.8f, 0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField();
        engine::GameObject* target = nullptr;
        if (c.emerald) {
            MascotBehavior& mascot = Mascot();
            mascot.transform().SetPosition(c.box);
            // The hit box is active only in this animation, so one step must pass before it is
            // looked up. It is then set exactly on the case's spot, keeping its own z.
            mascot.myAnimator->Play(MascotRig::kFlyingEmerald);
            engine.Step();
            target = &mascot.transform().Find("Body/Emerald/Hit Box")->gameObject();
            ASSERT_TRUE(target->ActiveInHierarchy());
            target->transform().SetPosition({c.box.x, c.box.y, target->transform().Position().z});
        } else {
            target = &Scene().CreateObject("Box");
            // The tag, the layer and a health component are what make a plain box stand in for a
            // dragon. Its collider is one unit square, so it reaches half a unit each way from its
            // centre.
            target->SetTag("Defender");
            target->SetLayer(FieldLayers::kDefenderSquare);
            target->transform().SetPosition(c.box);
            target->AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
            auto& h = target->AddComponent<HealthControl>();
            h.maxHealth = h.currentHealth = 100;
        }
        Enemy_Archer& archer = Archer(20, 5);  // only a holder of the templates, off the field
        // Eight squares give the 40 degree launch. One square out the arrow is at a height of
        // about 1.73, inside the first box, which spans 1.5 to 2.5. It really passes through, so
        // the miss comes from the climb and not from the height.
        const ArcherShot shot = ArcherShot::Compute(8, engine::Physics::Gravity().Length());
        engine::GameObject& arrow = Scene().Instantiate(archer.arrowPrefab, Vec3{9, 1, 0.5f});
        arrow.GetComponent<engine::Body2D>()->SetVelocity(shot.velocityVector);
        RunSeconds(shot.timeOfFlight + 0.3);
        Enemy_Arrow* a = arrow.GetComponent<Enemy_Arrow>();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->hit, c.hits);
        // An arrow that hits nothing records "ground" here, so the field shows where it ended in
        // either case.
        EXPECT_EQ(a->stuckIn, c.hits ? target->Name() : std::string("ground"));
        if (!c.emerald) {
            EXPECT_FLOAT_EQ(target->GetComponent<HealthControl>()->currentHealth, c.hits ? 100 - a->damage : 100);
        }
        if (!c.hits) {
            EXPECT_NEAR(arrow.transform().Position().y, 1 - Enemy_Arrow::kGroundDrop, 0.2) << "in the ground";
            EXPECT_EQ(arrow.GetComponent<engine::Body2D>(), nullptr) << "lying still";
        }
        // The flight and 0.3 s have already passed, so another whole lifetime takes the arrow well
        // beyond its end.
        RunSeconds(Enemy_Arrow::kLifetime);
        EXPECT_TRUE(Arrows().empty()) << "gone five seconds after it was loosed";
    }
}

TEST_F(ArcherTest, BehindOthersOnHerLaneSheKeepsThePaceOfItsFront) {
    struct Case {
        float soldierX;  // on her lane; she stands at 10.5
        bool behind;
    };
    // Enemies walk towards smaller x. A soldier at 10 is therefore ahead of her at 10.5 and sets
    // her pace, while one at 11 is behind her and doesn't.
    for (const Case c : {Case{10, true}, Case{11, false}}) {
        SCOPED_TRACE(c.soldierX);
        LoadField();
        const TemplateInfo* soldier = Templates::Find("soldier");
        Enemy& front = *Scene().Instantiate(soldier->prefab, Vec3{c.soldierX, 2, 0}).GetComponent<Enemy>();
        Enemy_Archer& archer = Archer(10.5f, 2);
        engine.Step();
        // Changed only after both have taken their first step; she picks the new speed up in the
        // next one.
        front.currentMoveSpeed = 0.11f;  // slowed, say
        engine.Step();
        EXPECT_FLOAT_EQ(archer.currentMoveSpeed, c.behind ? 0.11f : archer.baseMoveSpeed);
    }
}

TEST_F(ArcherTest, TheFirstArcherOpensTheNotebookUpToHerSlot) {
    struct Case {
        int storedBefore;
        int storedAfter;
    };
    // The stored index becomes the larger of itself and 8: -1 and 7 rise to 8, while 10 stays, so
    // meeting her never closes pages already open.
    for (const Case c : {Case{-1, 8}, Case{7, 8}, Case{8, 8}, Case{10, 10}}) {
        SCOPED_TRACE(c.storedBefore);
        LoadField({Egg::Plant, Egg::Ruby}, 1000,
                  [](engine::Scene& s) { s.CreateObject("Notebook").AddComponent<Notebook>(); });
        // Must be set before her first step, since that is when the index is raised.
        GameSettings::SetNotebookIndex(c.storedBefore);
        Archer(10, 3);
        engine.Step();
        EXPECT_EQ(GameSettings::NotebookIndex(), c.storedAfter);
    }
}

TEST_F(ArcherTest, HerDataFileRefusesWhatIsNotHers) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The first and last texts lack her table, the second omits a required value, the third makes
    // it negative and the fourth adds an unknown key.
    const Case cases[] = {
        {"", "the table [archer] is missing"},
        {"[archer]\nhealth = 90\nspeed = 0.3\nattack_interval = 1.5\nattack_damage = 15\n", "arrow_damage"},
        {"[archer]\nhealth = 90\nspeed = 0.3\nattack_interval = 1.5\nattack_damage = 15\narrow_damage = -1\n",
         "arrow_damage"},
        {"[archer]\nhealth = 90\nspeed = 0.3\nattack_interval = 1.5\nattack_damage = 15\narrow_damage = 4\nbow = 1\n",
         "bow"},
        {"[knight]\nhealth = 1\n", "'knight' is not a table of this file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text is passed in directly; the file name serves to label the messages, which the
        // check for "archer.toml:" relies on.
        std::vector<std::string> errors = EnemyData::ParseArcher(c.text, "archer.toml");
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("archer.toml:"), std::string::npos) << errors[0];
        bool named = false;
        // One text can break several rules: the [knight] table is foreign and [archer] is missing
        // too. The expected message may therefore be in any of the errors, not just the first.
        for (const std::string& e : errors) named = named || e.find(c.message) != std::string::npos;
        EXPECT_TRUE(named) << errors[0];
    }
}

}  // namespace
}  // namespace kivalor::testing
