// Choosing a kind on the bar and a square on the grid: what the grid marks under the pointer, what
// a click there spends and reserves, and every way a square is refused.
#include "FieldFixture.h"

#include <algorithm>
#include <functional>

#include "engine/Physics.h"
#include "field/FieldGeometry.h"
#include "field/MeatDrop.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class FieldPlacementTest : public FieldFixture {};

TEST_F(FieldPlacementTest, AClickOnAMarkedSquareSpendsReservesAndSendsTheMascot) {
    LoadField({Egg::Plant, Egg::Ruby}, 300);
    PressButton(Egg::Ruby);
    ASSERT_TRUE(GridController::isPlacing);
    EXPECT_EQ(GridController::defenderType, Egg::Ruby);
    MoveTo({3, 2});
    ASSERT_NE(MarkerAt({3, 2, -1}), nullptr) << "the square under the pointer is marked";
    Click({3, 2});
    EXPECT_EQ(Meat().currentPoints, 300 - DefenderTuning::Current().Of(Egg::Ruby).cost);
    EXPECT_TRUE(GridController::IsReserved({3, 2, -1}));
    EXPECT_FALSE(GridController::isPlacing);
    EXPECT_EQ(GridController::defenderType, -1);
    EXPECT_TRUE(Button(Egg::Ruby).isOnCoolDown);
    EXPECT_FALSE(UIManager::buttonsEnabled) << "the mascot is out";
    ASSERT_EQ(Events("egg").size(), 1u);
    EXPECT_NE(Events("egg")[0].find("\"kind\":\"ruby\",\"x\":3,\"y\":2}"), std::string::npos) << Events("egg")[0];
}

// The grid's collider reaches to the outer edges of the outer squares: a pointer right on that edge
// chooses the outer square, never one off the field (column 0 or 10, row 0 or 6), for an egg and
// for a dragged dragon alike. The Ruby laid there hatches into its row's lane.
TEST_F(FieldPlacementTest, APointerOnTheGridsEdgeChoosesTheFieldsOuterSquare) {
    struct Case {
        Vec2 pointer;
        Vec3 square;
    };
    const Case cases[] = {
        {{0.5f, 3}, {1, 3, -1}},
        {{9.5f, 3}, {9, 3, -1}},
        {{5, 0.5f}, {5, 1, -1}},
        {{0.5f, 0.5f}, {1, 1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("pointer at " + Vec3{c.pointer, 0}.ToString()));
        LoadField({Egg::Plant, Egg::Ruby}, 300);
        PressButton(Egg::Ruby);
        Click(c.pointer);
        ASSERT_EQ(GridController::occupiedGridSpace.size(), 1u);
        EXPECT_EQ(GridController::occupiedGridSpace[0], c.square);
        ASSERT_TRUE(RunUntil([] { return !Events("hatch").empty(); }, 8));
        std::vector<Defender*> rubies = All<Defender>();
        ASSERT_EQ(rubies.size(), 1u);
        EXPECT_EQ(rubies[0]->transform().Position(), c.square);
        EXPECT_TRUE(Grid().InLane(*rubies[0], static_cast<int>(c.square.y)));
    }
    for (Vec2 to : {Vec2{9.5f, 4}, Vec2{0.5f, 4}, Vec2{6, 0.5f}}) {
        SCOPED_TRACE(("dragged to " + Vec3{to, 0}.ToString()));
        LoadField();
        Defender& d = Hatch(Egg::Ruby, {4, 3, -1});
        Drag({4, 3}, to);
        ASSERT_TRUE(RunUntil([&] { return !d.isMoving; }, 5));
        const Vec3 square = FieldGeometry::SquareAt(to);
        EXPECT_GE(square.x, 1);
        EXPECT_LE(square.x, FieldGeometry::kColumns);
        EXPECT_LE(square.y, FieldGeometry::kRows);
        EXPECT_EQ(d.transform().Position(), square);
        EXPECT_TRUE(Grid().InLane(d, static_cast<int>(square.y)));
    }
}

// A finger has no hover: the tap itself marks the square it lands on before it places there. A mouse
// that moves and clicks in the same frame is taken the same way.
TEST_F(FieldPlacementTest, ATapOrAClickWithoutAHoverFirstStillPlacesOnItsSquare) {
    for (bool finger : {true, false}) {
        SCOPED_TRACE(finger ? "a finger" : "a mouse that did not rest first");
        SetHandheld(finger);
        LoadField({Egg::Plant, Egg::Ruby}, 300);
        PressButton(Egg::Plant);
        PressAt(ToScreen({6, 5}));
        EXPECT_TRUE(GridController::IsReserved({6, 5, -1}));
        EXPECT_EQ(Events("egg").size(), 1u);
    }
}

// A square that is taken never reaches the grid: nothing is marked there and a click places nothing;
// the choice stays open.
TEST_F(FieldPlacementTest, ATakenOrReservedSquareIsNeverMarkedAndAClickThereDoesNothing) {
    struct Case {
        const char* what;
        Vec2 square;
        std::function<void()> take;
    };
    const Case cases[] = {
        {"a dragon stands there",
         {4, 3},
         [this] {
             Hatch(Egg::Ruby, {4, 3, -1});
         }},
        {"an egg is on its way there",
         {5, 2},
         [] {
             GridController::occupiedGridSpace.push_back({5, 2, -1});
         }},
        {"a Topaz's egg is on its way to the square's right",
         {6, 4},
         [] {
             GridController::occupiedGridSpace.push_back({7, 4, -5});
         }},
        {"a meat plant grows there",
         {6, 5},
         [this] {
             Scene().Instantiate(Templates::Find("meat_plant")->prefab, Vec3{6, 5, -1});
             GridController::occupiedGridSpace.push_back({6, 5, -1});
         }},
        {"a stone egg stands there",
         {7, 1},
         [this] {
             Scene().Instantiate(Templates::Find("stone_egg")->prefab, Vec3{7, 1, -1});
         }},
        {"the pointer is off the field", {10, 3}, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField({Egg::Plant, Egg::Ruby}, 500);
        c.take();
        RunSeconds(0.1);
        std::size_t reserved = GridController::occupiedGridSpace.size();
        PressButton(Egg::Ruby);
        MoveTo(c.square, 2);
        Vec3 square{c.square, -1};
        EXPECT_EQ(MarkerAt(square), nullptr);
        Click(c.square);
        EXPECT_EQ(Meat().currentPoints, 500);
        EXPECT_EQ(GridController::occupiedGridSpace.size(), reserved);
        EXPECT_TRUE(Events("egg").empty());
        EXPECT_TRUE(GridController::isPlacing) << "the choice stays open";
        EXPECT_TRUE(UIManager::buttonsEnabled);
    }
}

// A Topaz covers its square and the one to its left: both must be free (a neighbour further out
// does not count); when they are not, the large marker is red and unusable.
TEST_F(FieldPlacementTest, ATopazNeedsTheSquareToItsLeftFreeToo) {
    struct Case {
        const char* what;
        Vec3 dragonAt;  // x 0: none
        bool usable;
    };
    const Case cases[] = {
        {"both squares free", {0, 0, 0}, true},
        {"a dragon on the left square", {4, 3, -1}, false},
        {"a dragon on the square itself", {5, 3, -1}, false},
        {"a dragon two squares left", {3, 3, -1}, true},
        {"a dragon on the right", {6, 3, -1}, true},
    };
    const int cost = DefenderTuning::Current().Of(Egg::Topaz).cost;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald, Egg::Crystal, Egg::Tornado, Egg::Topaz}, 1000);
        if (c.dragonAt.x > 0) Hatch(Egg::Ruby, c.dragonAt);
        PressButton(Egg::Topaz);
        // The pointer rests on the left-hand square first when that is the free one to test from.
        MoveTo({5.2f, 3}, 2);
        bool overDragon = c.dragonAt == Vec3{5, 3, -1};
        if (!overDragon) {
            EXPECT_EQ(MarkerAt({5, 3, -1}) != nullptr, c.usable);
            engine::GameObject* red = GridController::invalidPlaceMarker.Get();
            EXPECT_EQ(red != nullptr && !red->IsDestroyed(), !c.usable) << "the red large marker";
        }
        Click({5.2f, 3});
        EXPECT_EQ(GridController::IsReserved({5, 3, -5}), c.usable);
        EXPECT_EQ(Meat().currentPoints, c.usable ? 1000 - cost : 1000);
    }
}

// The Emerald's target and the first lesson's square are tested against fixed bounds, dragons or
// not: the Emerald anywhere over the field, the lesson on row 3, columns 1 to 5.
TEST_F(FieldPlacementTest, TheEmeraldTargetAndTheLessonSquareAreBoundedByTheField) {
    struct Case {
        Vec2 pointer;
        bool emerald;
        bool lesson;
    };
    // Just inside and just outside each edge (the pointer comes through screen pixels).
    const Case cases[] = {
        {{0.51f, 0.51f}, true, false}, {{9.39f, 5.39f}, true, false}, {{0.45f, 3}, false, false},
        {{9.45f, 3}, false, false},    {{5, 5.45f}, false, false},    {{5, 0.45f}, false, false},
        {{0.51f, 2.51f}, true, true},  {{5.39f, 3.39f}, true, true},  {{5.45f, 3}, true, false},
        {{3, 2.45f}, true, false},     {{3, 3.45f}, true, false},     {{2, 3}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(("pointer at " + Vec3{c.pointer, 0}.ToString()));
        LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald}, 1000);
        Hatch(Egg::Ruby, {3, 3, -1});  // a dragon under the target changes nothing
        PressButton(Egg::Emerald);
        MoveTo(c.pointer, 2);
        engine::GameObject* marker = GridController::validPlaceMarker.Get();
        ASSERT_EQ(marker != nullptr, c.emerald);
        if (marker != nullptr) {
            EXPECT_EQ(marker->Name(), "lane_marker");
            EXPECT_EQ(marker->transform().Position(), (Vec3{5, FieldGeometry::SquareAt(c.pointer).y, 0}));
        }
        PressAt(ToScreen(c.pointer));
        EXPECT_EQ(Meat().currentPoints, c.emerald ? 1000 - DefenderTuning::Current().Of(Egg::Emerald).cost : 1000);
        EXPECT_EQ(GridController::isChoosingAttack, !c.emerald);

        LoadField({Egg::Plant, Egg::Ruby}, 1000);
        MascotBehavior::isReady = true;  // the lesson brings the mascot out first
        Grid().StartSequence(Grid().PlaceFirstDefender());
        MoveTo(c.pointer, 2);
        PressAt(ToScreen(c.pointer));
        EXPECT_EQ(GridController::IsReserved(FieldGeometry::SquareAt(c.pointer)), c.lesson);
        EXPECT_EQ(Events("egg").size(), c.lesson ? 1u : 0u);
        EXPECT_EQ(Meat().currentPoints, 1000) << "the lesson's Ruby is free";
        engine::Trace::ClearCaptured();
    }
}

// While an Emerald target is chosen, a press on the interface (a meat drop lying in the field) is
// that widget's: it picks the meat and launches no attack.
TEST_F(FieldPlacementTest, APressOnAMeatDropIsNotAnEmeraldTarget) {
    LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald}, 1000);
    Meat().CreateMeatDrop({5, 2});
    RunSeconds(1.1);
    PressButton(Egg::Emerald);
    Vec2 meat = Meat().meatDrops.front()->GetWorldPos().XY();
    MoveTo(meat, 2);
    PressAt(ToScreen(meat));
    EXPECT_TRUE(Meat().meatDrops.front()->picked);
    EXPECT_TRUE(GridController::isChoosingAttack) << "the choice stays open";
    EXPECT_TRUE(UIManager::buttonsEnabled) << "the mascot stays home";
    RunSeconds(1);
    EXPECT_EQ(Meat().currentPoints, 1000 + MeatDrop::kMeatValue);
}

}  // namespace
}  // namespace kivalor::testing
