// The field played with the keys: the cursor walks the grid and stays on it, and every press goes
// through the pointer's own path, so a key places, refuses, picks and moves as a tap would.
#include "FieldFixture.h"

#include "engine/NavInput.h"
#include "field/GridCursor.h"
#include "field/MeatDrop.h"

namespace kivalor::testing {
namespace {

using engine::Key;
using engine::Vec2;
using engine::Vec3;
using Square = GridCursor::Square;

class KeyboardPlayTest : public FieldFixture {
protected:
    void Press(Key k) {
        engine::Input::FeedKey(k, true);
        engine.Step();
        engine::Input::FeedKey(k, false);
        engine.Step();
        engine.Step();  // the pointer's release the key makes comes a frame later
    }
    static GridCursor& Cursor() { return *GridCursor::instance; }
    static bool CursorDrawn() { return Cursor().frame->ActiveInHierarchy(); }
    // Shows the cursor (the first key only does that), then walks it to a square.
    void WalkTo(Square to) {
        if (!Cursor().Shown()) Press(Key::Left);
        while (Cursor().square != to) {
            const Square at = Cursor().square;
            if (at.column != to.column) Press(at.column < to.column ? Key::Right : Key::Left);
            else Press(at.row < to.row ? Key::Up : Key::Down);
        }
    }
};

TEST_F(KeyboardPlayTest, TheCursorStopsAtTheFieldsEdges) {
    struct Case {
        Square from;
        int dx, dy;
        Square to;
    };
    const Case cases[] = {
        {{5, 3}, 1, 0, {6, 3}},   {{5, 3}, 0, -1, {5, 2}},  {{1, 3}, -1, 0, {1, 3}},  {{9, 3}, 1, 0, {9, 3}},
        {{4, 1}, 0, -1, {4, 1}},  {{4, 5}, 0, 1, {4, 5}},   {{1, 1}, -1, -1, {1, 1}}, {{9, 5}, 1, 1, {9, 5}},
        {{9, 1}, 1, -1, {9, 1}},  {{8, 5}, 1, 1, {9, 5}},
    };
    for (const Case& c : cases) {
        const Square got = GridCursor::Step(c.from, c.dx, c.dy);
        EXPECT_EQ(got, c.to) << c.from.column << "," << c.from.row << " by " << c.dx << "," << c.dy << " gave "
                             << got.column << "," << got.row;
    }
    // Held against an edge through the real keys, it stays there.
    LoadField();
    WalkTo({1, 5});
    for (int i = 0; i < 3; ++i) {
        Press(Key::Left);
        Press(Key::W);
    }
    EXPECT_EQ(Cursor().square, (Square{1, 5}));
    // Points beyond the field belong to its nearest square (meat that fell past the last column).
    EXPECT_EQ(GridCursor::SquareOf({10.89f, 1.7f}), (Square{9, 2}));
    EXPECT_EQ(GridCursor::SquareOf({-0.4f, 6.2f}), (Square{1, 5}));
}

TEST_F(KeyboardPlayTest, ANumberKeyAndReturnLayAnEggAsAClickWould) {
    LoadField({Egg::Plant, Egg::Ruby}, 300);
    EXPECT_FALSE(CursorDrawn()) << "hidden until the keys are used";
    Press(Key::Num2);
    EXPECT_TRUE(Button(Egg::Ruby).IsSelected()) << "2: the bar's second button";
    EXPECT_TRUE(CursorDrawn()) << "a number key shows the cursor";
    WalkTo({3, 2});
    ASSERT_NE(MarkerAt({3, 2, -1}), nullptr) << "the square under the cursor is marked, as under a mouse";
    Press(Key::Return);
    EXPECT_EQ(Meat().currentPoints, 300 - DefenderTuning::Current().Of(Egg::Ruby).cost);
    EXPECT_TRUE(GridController::IsReserved({3, 2, -1}));
    EXPECT_TRUE(Button(Egg::Ruby).isOnCoolDown);
    ASSERT_EQ(Events("egg").size(), 1u);
    EXPECT_NE(Events("egg")[0].find("\"kind\":\"ruby\",\"x\":3,\"y\":2}"), std::string::npos) << Events("egg")[0];
    EXPECT_FALSE(Events("cursor").empty());
}

// A key for a button a tap could not use does what that tap does: nothing.
TEST_F(KeyboardPlayTest, AnEggKeyIsRefusedWhereATapIsRefused) {
    struct Case {
        const char* what;
        int meat;
        Key key;
    };
    const Case cases[] = {
        {"short of meat", 0, Key::Num2},
        {"no third button on the bar", 1000, Key::Num3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField({Egg::Plant, Egg::Ruby}, c.meat);
        Press(c.key);
        EXPECT_FALSE(GridController::isPlacing);
        EXPECT_EQ(UIManager::currentSelectedButton.Get(), nullptr);
        Press(Key::Return);
        EXPECT_TRUE(Events("egg").empty());
    }
    // The bumpers skip the buttons that can't be pressed and go round the bar.
    LoadField({Egg::Plant, Egg::Ruby}, DefenderTuning::Current().Of(Egg::Plant).cost);
    engine::GamepadState pad;
    pad.connected = true;
    for (int i = 0; i < 2; ++i) {
        pad.Set(engine::PadButton::RightBumper, true);
        engine::Input::FeedGamepad(pad);
        engine.Run(3);
        pad.Set(engine::PadButton::RightBumper, false);
        engine::Input::FeedGamepad(pad);
        engine.Run(2);
        EXPECT_TRUE(Button(Egg::Plant).IsSelected()) << "the Ruby is too dear: the plant, round " << i;
        EXPECT_FALSE(Button(Egg::Ruby).IsSelected());
    }
}

TEST_F(KeyboardPlayTest, ReturnPicksUpADragonAndPutsItDownWhereTheCursorWent) {
    LoadField();
    Defender& d = Hatch(Egg::Ruby, {4, 3, -1});
    WalkTo({4, 3});
    Press(Key::Return);
    EXPECT_TRUE(Cursor().Carrying());
    Press(Key::Right);
    Press(Key::Right);
    EXPECT_TRUE(GridController::isChoosingMove) << "the dragon is dragged along";
    Press(Key::Return);
    EXPECT_FALSE(Cursor().Carrying());
    ASSERT_TRUE(RunUntil([&] { return !d.isMoving && d.transform().Position() == Vec3{6, 3, -1}; }, 6));
    EXPECT_TRUE(Grid().InLane(d, 3));

    // Put back (Escape), it stays where it stands and nothing is left chosen.
    Press(Key::Return);
    ASSERT_TRUE(Cursor().Carrying());
    Press(Key::Up);
    Cursor().DropCarried();
    engine.Run(3);
    EXPECT_FALSE(Cursor().Carrying());
    EXPECT_FALSE(GridController::IsChoosing());
    RunSeconds(2);
    EXPECT_EQ(d.transform().Position(), (Vec3{6, 3, -1}));
    EXPECT_EQ(Cursor().square, (Square{6, 3})) << "the cursor goes back with it";
}

TEST_F(KeyboardPlayTest, ReturnTapsTheMeatOnTheSquareEvenPastTheLastColumn) {
    LoadField({Egg::Plant, Egg::Ruby}, 0);
    Meat().CreateMeatDrop({10.6f, 2.2f});
    RunSeconds(1);  // it fades in
    WalkTo({9, 2});
    Press(Key::Return);
    RunSeconds(1);
    EXPECT_EQ(Meat().currentPoints, MeatDrop::kMeatValue);
}

TEST_F(KeyboardPlayTest, ThePointerHidesTheCursorAndTheNextKeyOnlyShowsItAgain) {
    LoadField();
    WalkTo({3, 4});
    ASSERT_TRUE(CursorDrawn());
    MoveTo({7, 1});
    EXPECT_FALSE(CursorDrawn());
    Press(Key::Right);
    EXPECT_TRUE(CursorDrawn());
    EXPECT_EQ(Cursor().square, (Square{3, 4})) << "the first key shows it where it was";
    Press(Key::Right);
    EXPECT_EQ(Cursor().square, (Square{4, 4}));
}

}  // namespace
}  // namespace kivalor::testing
