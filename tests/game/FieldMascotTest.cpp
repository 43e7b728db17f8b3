// The mascot's road with an egg: out of the cave, to one unit above the square, the drop, back in;
// the buttons off all the while and checked against the meat when it is home; where each kind's
// egg lands and hatches; and the Emerald's attack, which the mascot flies itself.
#include "FieldFixture.h"

#include "dragons/Defender_Emerald.h"
#include "dragons/EmeraldLavaBall.h"
#include "field/EggBehavior.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class FieldMascotTest : public FieldFixture {
protected:
    void TearDown() override {
        Defender_Emerald::crystalUpgd = -1;
        FieldFixture::TearDown();
    }
    // Chooses a kind and clicks a square, as a player does.
    void Place(int kind, Vec2 square) {
        PressButton(kind);
        Click(square);
    }
    static Vec2 MascotAt() { return Mascot().transform().Position().XY(); }
};

TEST_F(FieldMascotTest, RoadOutDropAndBackWithEveryButtonOffUntilHome) {
    const int rubyCost = DefenderTuning::Current().Of(Egg::Ruby).cost;
    LoadField({Egg::Plant, Egg::Ruby}, rubyCost);  // after the Ruby only a plant is affordable
    Place(Egg::Ruby, {4, 2});
    ASSERT_FALSE(UIManager::buttonsEnabled);
    double sent = engine::Time::GameTime();
    bool pressableWhileOut = false;
    double readyAt = -1, overSquareAt = -1, laidAt = -1, homeAt = -1;
    while (engine::Time::GameTime() - sent < 4 && homeAt < 0) {
        engine.Step();
        double t = engine::Time::GameTime() - sent;
        if (readyAt < 0 && MascotBehavior::isReady) readyAt = t;
        if (overSquareAt < 0 && MascotAt() == Vec2{4, 3}) overSquareAt = t;
        if (laidAt < 0 && !All<EggBehavior>().empty()) laidAt = t;
        if (UIManager::buttonsEnabled)
            homeAt = t;
        else
            pressableWhileOut =
                pressableWhileOut || Button(Egg::Plant).IsPressable() || Button(Egg::Ruby).IsPressable();
    }
    EXPECT_NEAR(readyAt, 0.5, 0.05) << "half a second out of the cave";
    EXPECT_NEAR(overSquareAt, 0.8, 0.05) << "0.3 s more to one unit above the square";
    EXPECT_GT(laidAt, overSquareAt) << "the egg leaves its claws during the drop";
    ASSERT_GT(homeAt, laidAt);
    EXPECT_FALSE(pressableWhileOut) << "no button can be pressed while the mascot is out";
    EXPECT_EQ(MascotAt(), MascotBehavior::insideCavePos);
    EXPECT_FLOAT_EQ(Mascot().transform().LocalScale().x, MascotBehavior::kInCaveScale);
    EXPECT_FALSE(MascotBehavior::isReady);
    // Home: every button is checked against the meat at once (none left for a Ruby).
    EXPECT_EQ(Meat().currentPoints, 0);
    EXPECT_FALSE(Button(Egg::Ruby).IsPressable());
    EXPECT_TRUE(Button(Egg::Ruby).myGreyOverlay->ActiveSelf());
    EggBehavior* egg = All<EggBehavior>().front();
    EXPECT_EQ(egg->LaidAt(), (Vec3{4, 2, -1}));
}

TEST_F(FieldMascotTest, EachKindLandsAndHatchesOnItsSquare) {
    struct Case {
        int kind;
        Vec2 clicked;
        Vec2 dropPoint;
        Vec3 laid;      // where the egg (or the plant) is put down
        Vec3 standsOn;  // where the dragon (or the plant) ends up
        Vec3 reserved;  // the reservation the click made
    };
    const Case cases[] = {
        {Egg::Ruby, {3, 4}, {3, 5}, {3, 4, -1}, {3, 4, -1}, {3, 4, -1}},
        {Egg::Plant, {1, 1}, {1, 2}, {1, 1, -1}, {1, 1, -1}, {1, 1, -1}},
        // A Topaz's egg lands between its two squares and hatches on the right-hand one.
        {Egg::Topaz, {6, 3}, {5.5f, 4}, {5.5f, 3, -1}, {6, 3, -1}, {6, 3, -5}},
        {Egg::Tornado, {8, 5}, {8, 6}, {8, 5, -1}, {8, 5, -1}, {8, 5, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Egg::Name(c.kind));
        LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald, Egg::Crystal, Egg::Tornado, Egg::Topaz});
        Place(c.kind, c.clicked);
        EXPECT_TRUE(GridController::IsReserved(c.reserved));
        ASSERT_TRUE(RunUntil([] { return MascotBehavior::isReady; }, 2));
        RunSeconds(0.35);
        EXPECT_EQ(Mascot().transform().Position().XY(), c.dropPoint);
        if (c.kind == Egg::Plant) {
            ASSERT_TRUE(RunUntil([&] { return !All<MeatPlant>().empty(); }, 2));
            EXPECT_TRUE(All<EggBehavior>().empty()) << "a sprout is laid as the plant itself";
            EXPECT_EQ(All<MeatPlant>().front()->transform().Position(), c.standsOn);
            engine.Step();
            EXPECT_EQ(GridController::plantCount, 1);
            EXPECT_TRUE(GridController::IsReserved(c.reserved)) << "a plant's square stays reserved";
            continue;
        }
        ASSERT_TRUE(RunUntil([&] { return !All<EggBehavior>().empty(); }, 2));
        EXPECT_EQ(All<EggBehavior>().front()->transform().Position(), c.laid);
        ASSERT_TRUE(RunUntil([&] { return !All<Defender>().empty() && All<Defender>().front()->activated; }, 5));
        Defender& d = *All<Defender>().front();
        EXPECT_EQ(d.myDefenderType, c.kind);
        EXPECT_EQ(d.transform().Position(), c.standsOn);
        EXPECT_FALSE(GridController::IsReserved(c.reserved)) << "activation frees the square";
        EXPECT_TRUE(Grid().InLane(d, static_cast<int>(c.standsOn.y)));
    }
}

// An egg keeps the square and kind it was laid with, whatever the mascot does before it hatches.
TEST_F(FieldMascotTest, AnEggHatchesWhereItWasLaidEvenWhenTheMascotIsSentAgain) {
    LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald, Egg::Crystal, Egg::Tornado, Egg::Topaz});
    Place(Egg::Ruby, {2, 2});
    ASSERT_TRUE(RunUntil([&] { return !All<EggBehavior>().empty(); }, 2));
    // Sent again before the hatch (a Topaz elsewhere): the mascot's target and kind change.
    MascotBehavior::eggPos = {7.5f, 5, -1};
    Mascot().eggType = Egg::Topaz;
    ASSERT_TRUE(RunUntil([&] { return !All<Defender>().empty(); }, 3));
    Defender& d = *All<Defender>().front();
    EXPECT_EQ(d.myDefenderType, Egg::Ruby);
    EXPECT_EQ(d.transform().Position(), (Vec3{2, 2, -1}));
    ASSERT_TRUE(RunUntil([&] { return d.activated; }, 2));
    EXPECT_FALSE(GridController::IsReserved({2, 2, -1}));
}

TEST_F(FieldMascotTest, AKindOutsideTheSixLaysNothingAndTheMascotStillComesHome) {
    LoadField();
    Mascot().SetEggAndGo({4, 4}, 9, true);
    ASSERT_TRUE(RunUntil([] { return UIManager::buttonsEnabled; }, 4));
    EXPECT_TRUE(All<EggBehavior>().empty());
    EXPECT_TRUE(All<Defender>().empty());
    EXPECT_EQ(Mascot().transform().Position().XY(), MascotBehavior::insideCavePos);
}

TEST_F(FieldMascotTest, TheEmeraldSweepsTheLaneAboveItsTargetOrSpitsLavaWithTheRedCrystal) {
    struct Case {
        int crystal;
        Vec2 target;
        bool sweeps;
    };
    const Case cases[] = {{-1, {4, 2}, true}, {1, {7, 5}, true}, {2, {1, 1}, true}, {0, {6, 3}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("crystal " + std::to_string(c.crystal) + " target y " + std::to_string(c.target.y));
        Defender_Emerald::crystalUpgd = c.crystal;
        LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald}, 1000);
        int before = Meat().currentPoints;
        Place(Egg::Emerald, c.target);
        EXPECT_EQ(Meat().currentPoints, before - DefenderTuning::Current().Of(Egg::Emerald).cost);
        EXPECT_TRUE(GridController::occupiedGridSpace.empty()) << "an attack reserves no square";
        EXPECT_TRUE(Button(Egg::Emerald).isOnCoolDown);
        EXPECT_TRUE(Events("egg").empty());
        auto attacks = Events("emerald_attack");
        ASSERT_EQ(attacks.size(), 1u);
        EXPECT_NE(attacks[0].find("\"color\":" + std::to_string(c.crystal)), std::string::npos) << attacks[0];
        ASSERT_TRUE(RunUntil([] { return MascotBehavior::isReady; }, 2));
        if (!c.sweeps) {
            RunSeconds(1.5);
            EXPECT_EQ(Mascot().transform().Position().XY(), MascotBehavior::outsideCavePos)
                << "it spits from the mouth";
            ASSERT_EQ(All<EmeraldLavaBall>().size(), 1u);
        } else {
            // At the lane's start one unit above the target row (lane 5's is the cave's height), then
            // five seconds along it to x 12.5 breathing the flames.
            ASSERT_TRUE(RunUntil([&] { return Mascot().transform().Position().x > 0.01f; }, 2));
            EXPECT_NEAR(Mascot().transform().Position().y, c.target.y + 1, 1e-4);
            engine::GameObject* flames =
                Mascot().transform().Find("Flames") ? &Mascot().transform().Find("Flames")->gameObject() : nullptr;
            ASSERT_NE(flames, nullptr);
            EXPECT_TRUE(flames->ActiveSelf()) << "the flames burn during the sweep";
            RunSeconds(2.5);
            EXPECT_NEAR(Mascot().transform().Position().x, 6.25f, 0.3f) << "halfway along the lane at half time";
            ASSERT_TRUE(
                RunUntil([&] { return Mascot().transform().Position().x >= MascotBehavior::kLaneSweepEndX; }, 3));
            EXPECT_TRUE(All<EmeraldLavaBall>().empty());
        }
        ASSERT_TRUE(RunUntil([] { return UIManager::buttonsEnabled; }, 6));
        EXPECT_EQ(Mascot().transform().Position().XY(), MascotBehavior::insideCavePos);
    }
}

}  // namespace
}  // namespace kivalor::testing
