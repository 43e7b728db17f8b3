// The Emerald's colours on its button and on the mascot's attack, its single scene object, and the
// red crystal's lava ball: its flight time, where it bursts, and a ball spat at its own position.
#include "DragonFixture.h"

#include "dragons/Defender_Emerald.h"
#include "dragons/EmeraldLavaBall.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;

// Checks the Emerald's rules on a loaded field, reading the outcome from its static members, its
// button and the lava ball's component. The colour tests call Defender_Emerald directly, while the
// ball tests build a bare object, shoot it and step frames until it bursts. crystalUpgd and
// instance are static and outlive a scene, so the tests set or check them explicitly. A pointer or
// reference taken from a scene is good only until its object is destroyed.
class EmeraldTest : public DragonFixture<Defender_Emerald, Egg::Emerald> {};

TEST_F(EmeraldTest, EachColourSetsTheAttackAndOnlyBlueShortensTheButtonsRecharge) {
    struct Case {
        int before;
        int colour;
        int after;
        bool blueCooldown;
    };
    const Case cases[] = {
        {-1, 0, 0, false}, {-1, 1, 1, true},
        {-1, 2, 2, false}, {2, -1, 2, false},  // no crystal on the Emerald leaves it as it was
        {0, 7, 0, false},                      // nor does a colour that is none of the three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("colour " + std::to_string(c.colour));
        // A fresh field for each case keeps the shortened recharge of colour 1 from leaking into
        // the next one. The recharge is then read before the colour is applied, as the value that
        // every colour but blue must leave alone.
        LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald}, 1000);
        float cooldown = Button(Egg::Emerald).myCoolDown;
        Defender_Emerald::crystalUpgd = c.before;
        Defender_Emerald::ApplyCrystalUpgrade(c.colour);
        EXPECT_EQ(Defender_Emerald::crystalUpgd, c.after);
        EXPECT_FLOAT_EQ(Button(Egg::Emerald).myCoolDown,
                        c.blueCooldown ? Defender_Emerald::kBlueCrystalCooldown : cooldown);
        EXPECT_FLOAT_EQ(Button(Egg::Ruby).myCoolDown, DefenderTuning::Current().Of(Egg::Ruby).cooldown)
            << "another kind's button is left alone";
    }
}

TEST_F(EmeraldTest, TheSceneObjectClearsTheColourAtItsFirstFrameAndGoesWithItsScene) {
    Defender_Emerald::crystalUpgd = 0;  // left over from yesterday
    Defender_Emerald* emerald = nullptr;
    // The lambda runs while the scene is built and hands out the component. LoadField must also
    // play the first frame, since the leftover 0 is expected to be -1 with no Step in between.
    LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald}, 1000,
              [&](engine::Scene& s) { emerald = &s.CreateObject("Flying Emerald").AddComponent<Defender_Emerald>(); });
    EXPECT_EQ(Defender_Emerald::instance.Get(), emerald);
    EXPECT_EQ(Defender_Emerald::crystalUpgd, -1);
    emerald->DeathSequence();
    EXPECT_TRUE(emerald->isDead);
    EXPECT_EQ(Defender_Emerald::instance.Get(), emerald) << "its defeat is a pose: it stays";
    // The destruction is checked after one more frame. From then on the local pointer is stale, so
    // only instance may be asked.
    engine::GameObject::Destroy(emerald->gameObject());
    engine.Step();
    EXPECT_EQ(Defender_Emerald::instance.Get(), nullptr) << "no dangling Emerald after its scene";
}

TEST_F(EmeraldTest, TheLavaBallLandsAfterDistanceOverSpeedWhateverTheDirection) {
    struct Case {
        Vec2 from, to;
    };
    // Ten units each way, and towards the field's far corners.
    const Case cases[] = {{{0.5f, 3}, {10.5f, 3}},
                          {{10.5f, 3}, {0.5f, 3}},
                          {{5, 0}, {5, 10}},
                          {{1, 1}, {7, 9}},
                          {{0.5f, 6}, {9.4f, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("to " + std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        LoadField();
        engine::GameObject& o = Scene().CreateObject("Lava Ball");
        o.transform().SetPosition({c.from, 0});
        auto& ball = o.AddComponent<EmeraldLavaBall>();
        ball.speed = 5;
        // At speed 5 a ten-unit shot takes 2 s; the last case covers about 10.46 units and takes
        // about 2.09 s.
        float expected = Vec2::Distance(c.from, c.to) / ball.speed;
        double shot = engine::Time::GameTime();
        ball.ShootAtTarget(c.to);
        ASSERT_TRUE(RunUntil([&] { return ball.Exploded(); }, expected + 1));
        EXPECT_NEAR(engine::Time::GameTime() - shot, expected, 2.0 / 60);
        // The comparison is exact, so the ball must end on the target itself: one frame at speed 5
        // moves it about 0.083 units, and stopping at the nearest step would miss.
        EXPECT_EQ(o.transform().Position().XY(), c.to) << "it bursts on its target";
        RunSeconds(EmeraldLavaBall::kRemovalDelay + 0.1);
        EXPECT_TRUE(All<EmeraldLavaBall>().empty()) << "and is taken away a little later";
    }
}

TEST_F(EmeraldTest, ALavaBallSpatAtItsOwnPositionBurstsAtOnce) {
    LoadField();
    engine::GameObject& o = Scene().CreateObject("Lava Ball");
    o.transform().SetPosition({4, 4, 0});
    auto& ball = o.AddComponent<EmeraldLavaBall>();
    ball.ShootAtTarget({4, 4});
    // No frame has run since the shot: with a distance of zero the burst has to happen inside
    // ShootAtTarget.
    EXPECT_TRUE(ball.Exploded());
    EXPECT_FALSE(ball.Flying());
    engine.Step();
    // A direction worked out from a zero distance could turn the position into NaN, which equals
    // nothing and would fail here.
    EXPECT_EQ(o.transform().Position().XY(), (Vec2{4, 4}));
}

}  // namespace
}  // namespace kivalor::testing
