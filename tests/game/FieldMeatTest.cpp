// Meat: the counter's starting amount by day, every change checking the bar, and the meat drops a
// fallen soldier leaves: pooled and reused, worth 25 once their flight to the counter ends.
#include "FieldFixture.h"

#include "field/MeatDrop.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Drives the meat counter from its two ends: PointManager's starting amount by day, and the drops
// that CreateMeatDrop puts on the field. A drop is laid, fades in, is tapped, flies to the counter
// and only then pays out and turns free for reuse. Drops reads the counter's own list and Tap
// clicks a drop where it lies, so the tests follow the same objects through that cycle.
class FieldMeatTest : public FieldFixture {
protected:
    std::vector<MeatDrop*> Drops() {
        std::vector<MeatDrop*> out;
        for (auto& h : Meat().meatDrops) out.push_back(h.Get());
        return out;
    }
    void Tap(MeatDrop& drop) { Click(drop.GetWorldPos().XY()); }
};

TEST_F(FieldMeatTest, TheDayDecidesTheStartingMeatFromDayNineteenOn) {
    struct Case {
        int day;
        int expected;
    };
    // The days stand in pairs on both sides of each change: 18 still gives the passed-in 75 and 19
    // gives 200, then 250 from day 23 and 300 from day 27.
    const Case cases[] = {{1, 75}, {18, 75}, {19, 200}, {22, 200}, {23, 250}, {26, 250}, {27, 300}, {30, 300}};
    for (const Case& c : cases) EXPECT_EQ(PointManager::StartingMeat(c.day, 75), c.expected) << "day " << c.day;
}

TEST_F(FieldMeatTest, DropsArePooledAndReusedInListOrder) {
    LoadField();
    for (float x : {3.0f, 5.0f, 7.0f}) Meat().CreateMeatDrop({x, 2});
    std::vector<MeatDrop*> made = Drops();
    ASSERT_EQ(made.size(), 3u) << "three at once with none free: three copies";
    RunSeconds(1.1);
    for (MeatDrop* d : made) Tap(*d);
    ASSERT_TRUE(RunUntil([&] { return made[0]->IsFree() && made[1]->IsFree() && made[2]->IsFree(); }, 1));
    for (float x : {2.0f, 4.0f}) Meat().CreateMeatDrop({x, 4});
    EXPECT_EQ(Drops(), made) << "no new copy while one is free";
    EXPECT_FALSE(made[0]->IsFree());
    EXPECT_FALSE(made[1]->IsFree());
    EXPECT_TRUE(made[2]->IsFree());
    // The meat lies 0.2 right of and 0.3 below the point asked for, so {2, 4} becomes {2.2, 3.7}.
    EXPECT_TRUE(Vec3::Approximately(made[0]->GetWorldPos(), {2.2f, 3.7f, 0}))
        << "reused in list order, at the new place";
    // One of the three copies is still free here: the first call takes made[2], the second finds
    // none and adds the fourth.
    Meat().CreateMeatDrop({6, 4});
    Meat().CreateMeatDrop({8, 4});
    EXPECT_EQ(Drops().size(), 4u);
}

TEST_F(FieldMeatTest, ATapSendsTheMeatToTheCounterWhereItAddsTwentyFiveOnce) {
    // 80 is too little for a Ruby and 80 + 25 = 105 is enough, so this one gain has to turn the
    // button on.
    LoadField({Egg::Plant, Egg::Ruby}, 80);
    Meat().CreateMeatDrop({6, 3});
    MeatDrop& drop = *Drops().front();
    EXPECT_TRUE(Vec3::Approximately(drop.GetWorldPos(), {6.2f, 2.7f, 0}));
    EXPECT_FLOAT_EQ(drop.meatRect->transform().LocalRotationZ(), -40);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(drop.meatImage->color.a, 1) << "faded in over a second";
    EXPECT_FALSE(Button(Egg::Ruby).IsPressable());
    Tap(drop);
    EXPECT_TRUE(drop.picked);
    Tap(drop);  // a second tap on the flying meat
    EXPECT_EQ(Meat().currentPoints, 80) << "nothing before the flight ends";
    ASSERT_TRUE(RunUntil([&] { return drop.IsFree(); }, 1));
    EXPECT_EQ(Meat().currentPoints, 80 + MeatDrop::kMeatValue);
    EXPECT_LT((drop.GetWorldPos().XY() - MeatDrop::kCounterPos).Length(), 0.1f);
    EXPECT_TRUE(Button(Egg::Ruby).IsPressable()) << "the gain checks the bar at once";
    EXPECT_TRUE(Meat().myAnimator->IsState("pop"));
    RunSeconds(0.6);
    // Still 105 after a further 0.6 s: the second tap must not pay another 25.
    EXPECT_EQ(Meat().currentPoints, 80 + MeatDrop::kMeatValue);
    ASSERT_FALSE(Events("meat").empty());
    EXPECT_NE(Events("meat").back().find("\"value\":105"), std::string::npos);
}

TEST_F(FieldMeatTest, ADropIsDrawnTwoAboveTheDragonsOfItsRow) {
    struct Case {
        float y;
        int order;
    };
    // The order falls by 10 a row, from 52 on row 1 to 12 on row 5. Halves go to the even row: 2.5
    // counts as row 2 (42) and 3.5 as row 4 (22).
    const Case cases[] = {{1, 52}, {2, 42}, {2.5f, 42}, {3.5f, 22}, {5, 12}};
    LoadField();
    for (const Case& c : cases) {
        Meat().CreateMeatDrop({4, c.y});
        // No time passes in this loop, so no drop turns free and the newest one is at the back of
        // the list.
        EXPECT_EQ(Drops().back()->canvas->sortingOrder, c.order) << "y " << c.y;
    }
}

}  // namespace
}  // namespace kivalor::testing
