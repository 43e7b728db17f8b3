// What every dragon shares: inactive until its birth ends, registration, dying before or after it,
// dragging to another square (with the mouse or a finger), spells and the ice freeze, the day's end.
#include "FieldFixture.h"

#include "engine/BoxCollider.h"
#include "engine/Physics.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class FieldDefenderTest : public FieldFixture {
protected:
    // A spell's collider arriving at a point (tag as the wizards' spells carry it).
    engine::GameObject& Spell(const char* tag, Vec3 at) {
        engine::GameObject& o = Scene().CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(Vec2{0.5f, 0.5f});
        return o;
    }
    static float HealthOf(const Defender& d) { return d.GetComponent<HealthControl>()->GetCurrent(); }
};

TEST_F(FieldDefenderTest, AHatchingDragonIsInactiveUntilItsBirthEnds) {
    LoadField();
    GridController::occupiedGridSpace.push_back({4, 2, -1});
    Defender& d = Hatch(Egg::Ruby, {4, 2, -1}, false);
    engine.Step();
    EXPECT_TRUE(d.isDead);
    EXPECT_FALSE(Grid().InLane(d, 2));
    EXPECT_EQ(GridController::defenderCount, 0);
    EXPECT_TRUE(GridController::IsReserved({4, 2, -1}));
    EXPECT_TRUE(Events("hatch").empty());
    ASSERT_TRUE(RunUntil([&] { return d.activated; }, 2));
    EXPECT_FALSE(d.isDead);
    EXPECT_TRUE(Grid().InLane(d, 2));
    EXPECT_EQ(GridController::defenderCount, 1);
    EXPECT_FALSE(GridController::IsReserved({4, 2, -1}));
    ASSERT_EQ(Events("hatch").size(), 1u);
    EXPECT_NE(Events("hatch")[0].find("\"kind\":\"ruby\",\"x\":4,\"y\":2,\"lane\":2"), std::string::npos);
}

// A dragon killed while it hatches frees the reservation its birth would have freed, leaves the
// counts and lanes alone, and a late end of its birth does nothing.
TEST_F(FieldDefenderTest, DyingBeforeItsBirthEndsFreesItsSquareAndLeavesTheCountsAlone) {
    struct Case {
        int kind;
        Vec3 square;
        Vec3 reservation;
    };
    const Case cases[] = {{Egg::Ruby, {3, 4, -1}, {3, 4, -1}}, {Egg::Topaz, {6, 1, -1}, {6, 1, -5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Egg::Name(c.kind));
        LoadField();
        Defender& other = Hatch(Egg::Ruby, {8, 5, -1});
        GridController::occupiedGridSpace.push_back(c.reservation);
        Defender& d = Hatch(c.kind, c.square, false);
        engine.Step();
        d.GetComponent<HealthControl>()->TakeDamage(100000);
        EXPECT_FALSE(GridController::IsReserved(c.reservation));
        EXPECT_EQ(GridController::defenderCount, 1) << "only the other dragon counts";
        d.EndOfBirthAnimation();
        EXPECT_FALSE(d.activated);
        EXPECT_EQ(GridController::defenderCount, 1);
        EXPECT_EQ(Grid().LaneListingsOf(d), 0);
        EXPECT_EQ(Grid().LaneListingsOf(other), 1);
        RunSeconds(2);
        EXPECT_TRUE(All<Defender>().size() == 1u) << "its body is gone after 1.8 s";
    }
}

TEST_F(FieldDefenderTest, DeathTakesTheDragonOffItsLaneAndTheCountAndReportsIt) {
    LoadField();
    Defender& d = Hatch(Egg::Ruby, {5, 3, -1});
    d.GetComponent<HealthControl>()->TakeDamage(100000);
    EXPECT_TRUE(d.isDead);
    EXPECT_FALSE(d.mySquareCollider->Enabled());
    EXPECT_EQ(Grid().LaneListingsOf(d), 0);
    EXPECT_EQ(GridController::defenderCount, 0);
    ASSERT_EQ(Events("defender_gone").size(), 1u);
    EXPECT_NE(Events("defender_gone")[0].find("\"kind\":\"ruby\",\"x\":5,\"y\":3,\"id\":"), std::string::npos);
    RunSeconds(1.7);
    EXPECT_EQ(All<Defender>().size(), 1u);
    RunSeconds(0.2);
    EXPECT_TRUE(All<Defender>().empty());
}

// Dragging a dragon: with the mouse and with a finger, it runs to a free square (mirrored on the
// way when it goes left); a drag let go over no usable square, and a tap, move nothing.
TEST_F(FieldDefenderTest, ADragMovesADragonOnlyWhenLetGoOverAFreeSquare) {
    struct Case {
        const char* what;
        bool finger;
        Vec2 to;
        bool moves;
    };
    const Case cases[] = {
        {"mouse to a free square on the right", false, {7, 3}, true},
        {"finger to a free square on the left", true, {1, 2}, true},
        {"mouse onto another dragon", false, {6, 4}, false},
        {"finger onto a reserved square", true, {2, 5}, false},
        {"mouse off the field", false, {10.6f, 3}, false},
        {"a tap without moving", true, {4, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetHandheld(c.finger);
        LoadField();
        Defender& d = Hatch(Egg::Ruby, {4, 3, -1});
        Hatch(Egg::Ruby, {6, 4, -1});
        GridController::occupiedGridSpace.push_back({2, 5, -1});
        if (c.to == Vec2{4, 3}) {
            Click({4, 3});
        } else {
            Drag({4, 3}, c.to);
        }
        EXPECT_FALSE(GridController::IsChoosing()) << "the release clears the grid";
        EXPECT_EQ(d.isMoving, c.moves);
        if (!c.moves) {
            RunSeconds(0.2);
            EXPECT_EQ(d.transform().Position(), (Vec3{4, 3, -1}));
            EXPECT_TRUE(Grid().InLane(d, 3));
            continue;
        }
        EXPECT_FALSE(Grid().InLane(d, 3)) << "a moving dragon is in no lane";
        if (c.to.x < 4) {
            EXPECT_FLOAT_EQ(d.animator->transform().Parent()->LocalScale().x, -1) << "mirrored going left";
        }
        ASSERT_TRUE(RunUntil([&] { return !d.isMoving; }, 5));
        EXPECT_EQ(d.transform().Position(), (Vec3{c.to, -1}));
        EXPECT_TRUE(Grid().InLane(d, static_cast<int>(c.to.y)));
        EXPECT_EQ(Grid().LaneListingsOf(d), 1);
        EXPECT_FLOAT_EQ(d.transform().LocalScale().x, 1);
        RunSeconds(0.1);
        EXPECT_EQ(d.destinationRedMarker.Get(), nullptr) << "the destination's marker goes after the move";
    }
}

// The line is drawn before each frame's hover, so the release looks at the square under the
// pointer again: a drag let go the moment it reaches a taken square goes nowhere, not to the free
// square it crossed just before.
TEST_F(FieldDefenderTest, ADragLetGoTheMomentItReachesATakenSquareGoesNowhere) {
    LoadField();
    Defender& d = Hatch(Egg::Ruby, {4, 3, -1});
    Hatch(Egg::Ruby, {6, 3, -1});
    MoveTo({4, 3});
    engine::Input::FeedMouseButton(engine::Input::kLeft, true);
    engine.Step();
    MoveTo({4.6f, 3});
    MoveTo({5, 3}, 3);
    ASSERT_NE(MarkerAt({5, 3, -1}), nullptr);
    MoveTo({6, 3});
    engine::Input::FeedMouseButton(engine::Input::kLeft, false);
    engine.Step();
    EXPECT_FALSE(d.isMoving);
    RunSeconds(1);
    EXPECT_EQ(d.transform().Position(), (Vec3{4, 3, -1}));
}

// A dragon frozen on its way still belongs to a lane when it arrives; one that died, or whose day
// ended, does not.
TEST_F(FieldDefenderTest, ADragonInterruptedOnItsWayRejoinsALaneUnlessDeadOrTheDayIsOver) {
    struct Case {
        const char* what;
        int interruption;  // 0 frozen, 1 killed, 2 the day ends
        bool listed;
    };
    const Case cases[] = {{"frozen", 0, true}, {"killed", 1, false}, {"the day ended", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField();
        Defender& d = Hatch(Egg::Ruby, {2, 1, -1});
        d.StartSequence(d.MoveToPos({8, 1, -1}));
        RunSeconds(0.5);
        if (c.interruption == 0) d.StartSequence(d.Freeze());
        if (c.interruption == 1) d.GetComponent<HealthControl>()->TakeDamage(100000);
        if (c.interruption == 2) GameStatus::gameOver = true;
        RunSeconds(0.1);
        EXPECT_FALSE(d.isMoving) << "the move stops where the dragon stands";
        EXPECT_LT(d.transform().Position().x, 8);
        EXPECT_EQ(Grid().LaneListingsOf(d), c.listed ? 1 : 0);
        GameStatus::gameOver = false;
        if (c.interruption == 0) {
            RunSeconds(5);
            EXPECT_FALSE(d.isDead) << "the freeze ends";
            EXPECT_EQ(Grid().LaneListingsOf(d), 1);
        }
    }
}

TEST_F(FieldDefenderTest, SpellsHurtByWhatTheirTagContainsOncePerSpellObject) {
    struct Case {
        const char* tag;
        float spellY;
        float damage;
        bool freezes;
    };
    const Case cases[] = {
        {"Spell: Fire", 3, Defender::kFireDamage, false},
        {"Spell: Ice", 3, Defender::kIceDamage, true},
        {"Spell: Ice", 4, 0, false},  // an ice spike in the lane above
        {"Spell: Light", 3, Defender::kLightDamage, false},
        {"Paladin Shockwave", 3, Defender::kShockwaveDamage, false},
        {"Spell: Wind", 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at y " + std::to_string(c.spellY));
        LoadField();
        Defender& d = Hatch(Egg::Ruby, {5, 3, -1});
        d.GetComponent<HealthControl>()->SetMax(1000);
        engine::GameObject& spell = Spell(c.tag, {5, 3, 0});
        // An ice spike hits the row it was aimed at: its root stands there.
        spell.transform().SetPosition({5, c.spellY, 0});
        spell.GetComponent<engine::BoxCollider>()->size = {0.5f, 2.5f};
        RunSeconds(0.1);
        EXPECT_FLOAT_EQ(HealthOf(d), 1000 - c.damage);
        EXPECT_EQ(d.isFrozen, c.freezes);
        // The same spell leaving and coming back does nothing more; another one hurts again.
        spell.GetComponent<engine::BoxCollider>()->SetEnabled(false);
        engine.Step();
        spell.GetComponent<engine::BoxCollider>()->SetEnabled(true);
        RunSeconds(0.1);
        EXPECT_FLOAT_EQ(HealthOf(d), 1000 - c.damage);
        if (c.freezes) continue;  // a frozen dragon ignores spells
        Spell(c.tag, {5, c.spellY, 0}).GetComponent<engine::BoxCollider>()->size = {0.5f, 2.5f};
        RunSeconds(0.1);
        EXPECT_FLOAT_EQ(HealthOf(d), 1000 - 2 * c.damage);
    }
}

TEST_F(FieldDefenderTest, TheFreezeHoldsFiveSecondsAndOutlastsNoLostDay) {
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "the day is lost meanwhile" : "an ordinary freeze");
        LoadField();
        Defender& d = Hatch(Egg::Ruby, {5, 2, -1});
        d.StartSequence(d.Freeze());
        EXPECT_TRUE(d.isFrozen);
        EXPECT_FLOAT_EQ(d.animator->speed, 0);
        EXPECT_FLOAT_EQ(d.material.GetFloat(engine::Material::kFrozen), 1);
        if (lost) GameStatus::gameOver = true;
        RunSeconds(4.9);
        EXPECT_TRUE(d.isFrozen);
        EXPECT_NEAR(d.transform().Position().x, 5, 0.006) << "it shakes on its square";
        RunSeconds(0.2);
        EXPECT_FALSE(d.isFrozen);
        EXPECT_EQ(d.isDead, lost);
        EXPECT_EQ(d.transform().Position(), (Vec3{5, 2, -1}));
        EXPECT_FLOAT_EQ(d.material.GetFloat(engine::Material::kFrozen), 0);
        GameStatus::gameOver = false;
    }
}

TEST_F(FieldDefenderTest, ADragonKilledWhileDraggedClearsTheGridsMove) {
    LoadField();
    Defender& d = Hatch(Egg::Ruby, {4, 3, -1});
    MoveTo({4, 3});
    engine::Input::FeedMouseButton(engine::Input::kLeft, true);
    engine.Step();
    MoveTo({6, 3}, 3);
    ASSERT_TRUE(GridController::isChoosingMove);
    d.GetComponent<HealthControl>()->TakeDamage(100000);
    EXPECT_FALSE(GridController::isChoosingMove);
    MoveTo({7, 3}, 2);
    engine::Input::FeedMouseButton(engine::Input::kLeft, false);
    engine.Step();
    EXPECT_FALSE(d.isMoving) << "a dead dragon goes nowhere";
}

TEST_F(FieldDefenderTest, TheDaysEndPosesEveryDragon) {
    for (bool won : {true, false}) {
        LoadField();
        Defender& d = Hatch(Egg::Ruby, {3, 3, -1});
        (won ? GameStatus::winGameDelegate : GameStatus::endGameDelegate).Invoke();
        engine.Step();
        EXPECT_TRUE(d.isDead);
        EXPECT_TRUE(d.animator->IsState(won ? "win" : "fail"));
        EXPECT_EQ(Grid().LaneListingsOf(d), 1) << "a posing dragon keeps its lane and square";
    }
}

}  // namespace
}  // namespace kivalor::testing
