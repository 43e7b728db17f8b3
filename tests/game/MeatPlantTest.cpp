// The meat plant: growing, waiting ripe, picked once per piece; its crystals; the spells that hurt
// it; its square held until it dies; and the poison cloud it bursts into, deadly in its own lane
// (in every lane with the red crystal). And the stone egg, which cracks when half broken.
#include "FieldFixture.h"

#include "combat/Enemy.h"
#include "engine/BoxCollider.h"
#include "field/StoneEgg.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Drives real prefabs on a loaded field by advancing game time in measured steps, then reads the
// state of the plant, the grid and the health controls. Each test calls LoadField before it
// creates anything, and most place their plant through a helper that also reserves its square.
// Grid occupancy, the crystal colour and the tuning are static, so they outlive single objects;
// tests that change the crystal put it back to -1 themselves.
class MeatPlantTest : public FieldFixture {
protected:
    MeatPlant& Plant(Vec3 at) {
        GridController::occupiedGridSpace.push_back(at);  // as the mascot's placement reserved it
        engine::GameObject& o = Scene().Instantiate(Templates::Find("meat_plant")->prefab, at);
        engine.Step();
        return *o.GetComponent<MeatPlant>();
    }
    // No step runs between creation and zeroing the speed, so the soldier stays exactly where the
    // test measures its distance from.
    Enemy& StandingSoldier(Vec3 at) {
        engine::GameObject& o = Scene().Instantiate(Templates::Find("soldier")->prefab, at);
        Enemy& e = *o.GetComponent<Enemy>();
        e.baseMoveSpeed = 0;
        return e;
    }
};

TEST_F(MeatPlantTest, MeatGrowsWaitsRipeAndIsPickedOncePerPiece) {
    LoadField({Egg::Plant, Egg::Ruby}, 0);
    MeatPlant& plant = Plant({2, 2, -1});
    plant.growthTime = 4;
    plant.pointsPerMeat = 30;
    // Checks bracket the 4 s growth: nothing at 3.9 s, ripe by 4.1 s.
    RunSeconds(3.9);
    EXPECT_FALSE(plant.hasMeat);
    Click({2, 2});
    EXPECT_EQ(Meat().currentPoints, 0) << "a tap without ripe meat does nothing";
    RunSeconds(0.2);
    ASSERT_TRUE(plant.hasMeat);
    RunSeconds(10);
    EXPECT_TRUE(plant.hasMeat) << "ripe meat waits, and nothing more grows meanwhile";
    EXPECT_FLOAT_EQ(plant.timer, 0);
    Click({2, 2});
    Click({2, 2});
    RunSeconds(0.5);
    EXPECT_EQ(Meat().currentPoints, 30) << "a double tap picks one piece";
    // Growth restarts at the pick, so 0.5 + 3.3 = 3.8 s is still too early and another 0.3 s makes
    // 4.1 s, past the 4 s needed.
    RunSeconds(3.3);
    EXPECT_FALSE(plant.hasMeat);
    RunSeconds(0.3);
    EXPECT_TRUE(plant.hasMeat) << "the next piece grows from the pick on";
    // The ripe piece can still be taken after the end of the day; the 10 s that follow would be
    // enough for two more.
    GameStatus::gameOver = true;
    Click({2, 2});
    RunSeconds(10);
    EXPECT_FALSE(plant.hasMeat) << "nothing grows once the day is over";
}

TEST_F(MeatPlantTest, TheCrystalsChangeTheGrowthOrTheHealth) {
    struct Case {
        int colour;
        float growth;
        float health;
        bool barShown;
    };
    const float health = DefenderTuning::Current().Of(Egg::Plant).health;
    // With a base growth of 10 s, colour 0 slows it to 15, colour 1 speeds it to 6, and colour 2
    // leaves it alone but raises health to 1000 and shows the bar; -1 is no crystal.
    const Case cases[] = {{-1, 10, health, false}, {0, 15, health, false}, {1, 6, health, false}, {2, 10, 1000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        LoadField();
        DefenderTuning::Current().plantGrowthTime = 10;
        engine::GameObject& o = Scene().Instantiate(Templates::Find("meat_plant")->prefab, Vec3{4, 4, -1});
        MeatPlant& plant = *o.GetComponent<MeatPlant>();
        engine.Step();
        plant.ApplyCrystalUpgrade(c.colour);
        EXPECT_EQ(MeatPlant::crystalUpgd, c.colour);
        EXPECT_FLOAT_EQ(plant.growthTime, c.growth);
        EXPECT_FLOAT_EQ(o.GetComponent<HealthControl>()->GetMax(), c.health);
        EXPECT_FLOAT_EQ(o.GetComponent<HealthControl>()->GetCurrent(), c.health);
        EXPECT_EQ(plant.healthBarHolder->ActiveSelf(), c.barShown);
        MeatPlant::crystalUpgd = -1;
    }
}

TEST_F(MeatPlantTest, ItsSquareStaysTakenUntilItDiesAndSpellsHurtIt) {
    LoadField();
    MeatPlant& plant = Plant({6, 1, -1});
    // The helper only reserves the square, so this count comes from the plant itself.
    EXPECT_EQ(GridController::plantCount, 1);
    engine::GameObject& spell = Scene().CreateObject("Spell: Fire");
    spell.SetTag("Spell: Fire");
    spell.transform().SetPosition({6, 1, 0});
    spell.AddComponent<engine::BoxCollider>(Vec2{0.4f, 0.4f});
    RunSeconds(0.1);
    auto& health = *plant.GetComponent<HealthControl>();
    // The spell overlaps the plant for the whole 0.1 s, yet exactly one dose is expected: a
    // lasting contact hurts once.
    EXPECT_FLOAT_EQ(health.GetMax() - health.GetCurrent(), MeatPlant::kSpellDamage);
    EXPECT_TRUE(GridController::IsReserved({6, 1, -1}));
    health.TakeDamage(100000);
    EXPECT_TRUE(plant.isDead);
    // Count and square are released within the killing blow, with no step in between, while the
    // object itself may linger for up to 3.1 s.
    EXPECT_EQ(GridController::plantCount, 0);
    EXPECT_FALSE(GridController::IsReserved({6, 1, -1}));
    ASSERT_EQ(Events("defender_gone").size(), 1u);
    RunSeconds(3.1);
    EXPECT_TRUE(All<MeatPlant>().empty());
}

TEST_F(MeatPlantTest, ItsPoisonKillsTheSoldiersItReachesInItsLaneOrEveryLaneWithTheRedCrystal) {
    for (int crystal : {-1, 0}) {
        SCOPED_TRACE(crystal);
        LoadField();
        MeatPlant& plant = Plant({5, 3, -1});
        // The neighbours stand about as near in x as the first soldier (0.6 against 0.7) but one
        // lane off, so only the lane rule can spare them; the last is 5 units away in the plant's
        // own lane.
        Enemy& sameLane = StandingSoldier({5.7f, 3, 0});
        Enemy& below = StandingSoldier({5.6f, 2, 0});
        Enemy& above = StandingSoldier({4.4f, 4, 0});
        Enemy& farAway = StandingSoldier({10, 3, 0});
        RunSeconds(0.2);
        // Must be set before the killing blow, since the burst depends on it.
        MeatPlant::crystalUpgd = crystal;
        plant.GetComponent<HealthControl>()->TakeDamage(100000);
        RunSeconds(1.5);
        auto dead = [](Enemy& e) { return !e.GetComponent<HealthControl>()->isAlive; };
        EXPECT_TRUE(dead(sameLane));
        EXPECT_EQ(dead(below), crystal == 0);
        EXPECT_EQ(dead(above), crystal == 0);
        EXPECT_FALSE(dead(farAway)) << "only what the cloud reaches";
        MeatPlant::crystalUpgd = -1;
    }
}

TEST_F(MeatPlantTest, AStoneEggCracksWhenHalfBrokenAndFreesItsSquareWhenItBreaks) {
    LoadField();
    engine::GameObject& o = Scene().Instantiate(Templates::Find("stone_egg")->prefab, Vec3{7, 4, -1});
    engine.Step();
    auto& health = *o.GetComponent<HealthControl>();
    auto& egg = *o.GetComponent<StoneEgg>();
    // Nothing here pushed the square by hand, so the egg reserves it itself.
    EXPECT_TRUE(GridController::IsReserved({7, 4, -1})) << "its square is taken";
    struct Step {
        float damage;
        const char* state;
    };
    const float max = health.GetMax();
    // Health left after each hit is 70%, 50% and 40%, so the crack already shows at exactly half.
    const Step steps[] = {{max * 0.3f, "hit"}, {max * 0.2f, "crackedhit"}, {max * 0.1f, "crackedhit"}};
    for (const Step& s : steps) {
        RunSeconds(1.1);  // one hit reaction a second
        health.TakeDamage(s.damage);
        engine.Step();
        EXPECT_TRUE(egg.animator->IsState(s.state)) << health.GetCurrent() << " of " << max;
    }
    health.TakeDamage(max);
    EXPECT_FALSE(GridController::IsReserved({7, 4, -1}));
    RunSeconds(2.0);
    EXPECT_FALSE(o.IsDestroyed());
    // The broken egg is removed between 2.0 and 2.2 s after its death, so from here on the scene
    // is searched instead of using the old reference.
    RunSeconds(0.2);
    EXPECT_TRUE(All<StoneEgg>().empty());
}

}  // namespace
}  // namespace kivalor::testing
