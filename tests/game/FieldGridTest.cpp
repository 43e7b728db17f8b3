// The grid's choosing states and their clean-up, the grid shown with its taken squares, the
// reservations, and the dragons' lane lists.
#include "FieldFixture.h"

#include <algorithm>

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Drives the grid through the buttons, DrawLine and the pointer, then reads back the state it
// keeps. The choosing flags, reservations and counts are static members of GridController, not
// tied to one field, while the lane lists and grid markers are reached through the instance that
// LoadField provides. Loading a field empties the reservations, so the tests that need both load
// first, then hatch dragons and add reservations, and start a choice last. The test of freeing a
// reservation works on the static list alone and loads no field.
class FieldGridTest : public FieldFixture {
protected:
    // An empty handle counts as inactive, so a check for false does not tell a hidden object from
    // a missing one.
    static bool Active(const engine::Handle<engine::GameObject>& o) { return o && o->ActiveSelf(); }
    // Counts markers still standing rather than list entries: an empty handle or a destroyed
    // object adds nothing.
    static int LiveRedMarkers() {
        int n = 0;
        for (auto& m : GridController::redMarkerList) n += m && !m->IsDestroyed() ? 1 : 0;
        return n;
    }
};

TEST_F(FieldGridTest, EachChoiceHasItsStateAndClearAllEndsEveryOne) {
    struct Case {
        const char* what;
        std::function<void()> enter;
        bool placing, attack, move;
    };
    // Lives outside the loop because the last case's lambda captures it by reference. Each pass
    // loads a new field and points it at a newly hatched dragon before enter() runs.
    Defender* dragon = nullptr;
    const Case cases[] = {
        {"a kind chosen", [this] { PressButton(Egg::Ruby); }, true, false, false},
        {"the Emerald chosen", [this] { PressButton(Egg::Emerald); }, false, true, false},
        {"a dragon dragged",
         [&] {
             // Starts the move directly, without a mouse press on the dragon.
             Grid().DrawLine({3, 3}, *dragon);
         },
         false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald}, 1000);
        dragon = &Hatch(Egg::Ruby, {3, 3, -1});
        // Gives the red marker count below its 1: the dragon on (3, 3) has its own square marker
        // and adds none to the list.
        GridController::occupiedGridSpace.push_back({6, 2, -1});
        c.enter();
        // (7, 4) is neither the dragon's square nor the reserved one, so a marker for a valid
        // square is due there.
        MoveTo({7, 4}, 2);
        EXPECT_EQ(GridController::isPlacing, c.placing);
        EXPECT_EQ(GridController::isChoosingAttack, c.attack);
        EXPECT_EQ(GridController::isChoosingMove, c.move);
        EXPECT_TRUE(GridController::gridIsOn);
        EXPECT_TRUE(GridController::IsChoosing());
        EXPECT_EQ(Active(Grid().gridMarker), !c.attack);
        EXPECT_EQ(Active(Grid().gridMarkerFull), c.attack);
        EXPECT_EQ(LiveRedMarkers(), c.attack ? 0 : 1) << "reservations are shown red while placing or moving";
        EXPECT_NE(GridController::validPlaceMarker.Get(), nullptr) << "the square under the pointer is marked";

        GridController::ClearAll();
        // The pointer still rests on (7, 4), so this frame also shows that hovering does not bring
        // a marker back once the choice has ended.
        engine.Step();
        EXPECT_FALSE(GridController::IsChoosing());
        EXPECT_FALSE(GridController::gridIsOn);
        EXPECT_EQ(GridController::defenderType, -1);
        EXPECT_EQ(GridController::defenderToMove.Get(), nullptr);
        EXPECT_EQ(GridController::validPlaceMarker.Get(), nullptr);
        EXPECT_EQ(GridController::invalidPlaceMarker.Get(), nullptr);
        EXPECT_TRUE(GridController::redMarkerList.empty());
        EXPECT_FALSE(Active(Grid().gridMarker));
        EXPECT_FALSE(Active(Grid().gridMarkerFull));
        EXPECT_FALSE(Grid().lineMovement->Enabled());
        EXPECT_FALSE(dragon->occupiedSquareMarker->ActiveSelf());
        EXPECT_EQ(UIManager::currentSelectedButton.Get(), nullptr);
        EXPECT_EQ(GridController::snapToGridPos, (Vec3{}));
        EXPECT_TRUE(GridController::IsReserved({6, 2, -1})) << "the clean-up keeps the reservations";
    }
}

TEST_F(FieldGridTest, ShowingTheGridMarksTakenSquaresRedAndTheDraggedDragonWhite) {
    LoadField({Egg::Plant, Egg::Ruby}, 1000);
    Defender& still = Hatch(Egg::Ruby, {2, 1, -1});
    Defender& dragged = Hatch(Egg::Ruby, {4, 5, -1});
    GridController::occupiedGridSpace.push_back({6, 2, -1});
    // The z tells the sizes apart: -5 gets the large marker, -1 the small one.
    GridController::occupiedGridSpace.push_back({8, 3, -5});
    MoveTo({7, 4});
    Grid().DrawLine({4, 5}, dragged);
    engine.Step();
    // Two dragons and two reservations give two red markers, since the dragons show their squares
    // through occupiedSquareMarker instead.
    ASSERT_EQ(LiveRedMarkers(), 2);
    std::vector<std::string> names;
    for (auto& m : GridController::redMarkerList) names.push_back(m->Name());
    // Sorted so that the check does not depend on the order in which the markers were made.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"large_red_marker", "red_marker"})) << "a Topaz's reservation is large";
    EXPECT_TRUE(still.occupiedSquareMarker->ActiveSelf());
    EXPECT_TRUE(dragged.occupiedSquareMarker->ActiveSelf());
    EXPECT_EQ(still.squareColor->color, engine::Color(1, 0, 0, 0.4f));
    EXPECT_EQ(dragged.squareColor->color, engine::Color(1, 1, 1, 0.4f));
}

TEST_F(FieldGridTest, FreeSpaceOnGridRemovesOneExactlyEqualReservation) {
    struct Case {
        std::vector<Vec3> reserved;
        Vec3 freed;
        std::vector<Vec3> left;
    };
    // The second case holds the same square twice and must keep one copy. The fourth is off by
    // 0.001 in x and must free nothing, so positions are compared without tolerance. The last
    // frees from an empty list, which does nothing.
    const Case cases[] = {
        {{{3, 3, -1}}, {3, 3, -1}, {}},
        {{{3, 3, -1}, {3, 3, -1}}, {3, 3, -1}, {{3, 3, -1}}},
        {{{4, 2, -5}}, {4, 2, -1}, {{4, 2, -5}}},  // a Topaz's is freed with its own z only
        {{{4, 2, -1}}, {4.001f, 2, -1}, {{4, 2, -1}}},
        {{}, {1, 1, -1}, {}},
    };
    for (const Case& c : cases) {
        GridController::occupiedGridSpace = c.reserved;
        GridController::FreeSpaceOnGrid(c.freed);
        EXPECT_EQ(GridController::occupiedGridSpace, c.left) << "freeing " << c.freed.ToString();
    }
    // The list is static and would outlive this test, so entries left by a failed case must not
    // reach the next one.
    GridController::occupiedGridSpace.clear();
}

// A lane's index is the y of its squares: the dragons at y 1 share lane 1 and the one at y 4 is in
// lane 4, which leaves index 0 unused.
TEST_F(FieldGridTest, LaneListsHoldEachActiveDragonOnceAndLaneZeroStaysEmpty) {
    LoadField();
    Defender& a = Hatch(Egg::Ruby, {5, 1, -1});
    Defender& b = Hatch(Egg::Ruby, {2, 1, -1});
    Defender& c = Hatch(Egg::Ruby, {3, 4, -1});
    EXPECT_TRUE(Grid().DefenderLane[0].empty());
    EXPECT_EQ(Grid().DefenderLane[1].size(), 2u);
    EXPECT_EQ(Grid().DefenderLane[4].size(), 1u);
    for (Defender* d : {&a, &b, &c}) EXPECT_EQ(Grid().LaneListingsOf(*d), 1);
    EXPECT_EQ(GridController::defenderCount, 3);
    // Sorted with CompareTo the dragon nearest the cave comes first.
    auto lane = Grid().DefenderLane[1];
    // Works on a copy, so the grid's own list keeps its order. Dragon b at x 2 must come before a
    // at x 5 although it hatched later.
    std::sort(lane.begin(), lane.end(), [](auto& x, auto& y) { return x->CompareTo(*y) < 0; });
    EXPECT_EQ(lane.front().Get(), &b);
}

TEST_F(FieldGridTest, ANewFieldForgetsTheLastOnesReservationsCountsAndChoices) {
    LoadField();
    Hatch(Egg::Ruby, {5, 1, -1});
    GridController::occupiedGridSpace.push_back({6, 6, -1});
    PressButton(Egg::Ruby);
    // The test does not call ClearAll itself, so loading the second field has to undo the hatched
    // dragon's count, the reservation and the pressed button's choice.
    LoadField();
    EXPECT_TRUE(GridController::occupiedGridSpace.empty());
    EXPECT_EQ(GridController::defenderCount, 0);
    EXPECT_EQ(GridController::plantCount, 0);
    EXPECT_FALSE(GridController::IsChoosing());
}

}  // namespace
}  // namespace kivalor::testing
