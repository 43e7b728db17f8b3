// The keyboard and a gamepad as moves and choices: which key or button makes which action, how a
// held move repeats, how a stick leans, and how a browser's standard pad reads.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/NavInput.h"
#include "engine/ScriptedInput.h"

namespace {

using engine::GamepadState;
using engine::Input;
using engine::Key;
using engine::NavAction;
using engine::NavInput;
using engine::PadAxis;
using engine::PadButton;

constexpr float kFrame = 1.0f / 60;
// PressedNow reports in this order, so the expected lists in the cases must follow it, as in Up
// before Right. An action missing here would go unnoticed by those checks.
constexpr NavAction kAll[] = {NavAction::Up,       NavAction::Down,    NavAction::Left,        NavAction::Right,
                              NavAction::Confirm,  NavAction::Cancel,  NavAction::Next,        NavAction::Previous,
                              NavAction::EggNext,  NavAction::EggPrevious, NavAction::Pause};

// Input and NavInput keep static state, so both are reset before and after each test; a key left
// held would otherwise reach the next one.
class NavInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        NavInput::Reset();
    }
    void TearDown() override {
        Input::Reset();
        NavInput::Reset();
    }
    // One frame of the game, in the order that counts: BeginFrame takes in what was fed since the
    // last frame, then NavInput reads its actions from it. Feed first, then call this.
    static void Frame() {
        Input::BeginFrame();
        NavInput::Update(kFrame);
    }
    static std::vector<NavAction> PressedNow() {
        std::vector<NavAction> out;
        for (NavAction a : kAll) {
            if (NavInput::Pressed(a)) out.push_back(a);
        }
        return out;
    }
};

TEST_F(NavInputTest, EachKeyMakesItsAction) {
    struct Case {
        std::vector<Key> keys;  // pressed together
        std::vector<NavAction> actions;
        int eggSlot;
    };
    // Shift turns Tab into Previous and must not give Next as well; alone it does nothing. An
    // eggSlot of 0 means that no slot was chosen, so Num0 can't stand for one.
    const Case cases[] = {
        {{Key::Up}, {NavAction::Up}, 0},
        {{Key::W}, {NavAction::Up}, 0},
        {{Key::Down}, {NavAction::Down}, 0},
        {{Key::S}, {NavAction::Down}, 0},
        {{Key::Left}, {NavAction::Left}, 0},
        {{Key::A}, {NavAction::Left}, 0},
        {{Key::Right}, {NavAction::Right}, 0},
        {{Key::D}, {NavAction::Right}, 0},
        {{Key::Return}, {NavAction::Confirm}, 0},
        {{Key::Space}, {NavAction::Confirm}, 0},
        {{Key::Escape}, {NavAction::Cancel}, 0},
        {{Key::Tab}, {NavAction::Next}, 0},
        {{Key::Shift, Key::Tab}, {NavAction::Previous}, 0},
        {{Key::Num1}, {}, 1},
        {{Key::Num6}, {}, 6},
        {{Key::Num7}, {}, 0},  // the bar has six buttons at most
        {{Key::Num0}, {}, 0},
        {{Key::Shift}, {}, 0},
        {{Key::Q}, {}, 0},
        {{Key::Up, Key::Right}, {NavAction::Up, NavAction::Right}, 0},
    };
    for (const Case& c : cases) {
        std::string name;
        for (Key k : c.keys) name += std::string(Input::KeyName(k)) + " ";
        SCOPED_TRACE(name);
        // Called by hand so that each case starts with nothing held and no repeat running, which
        // gtest does only once per test.
        SetUp();
        for (Key k : c.keys) Input::FeedKey(k, true);
        Frame();
        EXPECT_EQ(PressedNow(), c.actions);
        EXPECT_EQ(NavInput::EggSlot(), c.eggSlot);
        // Held on without repeating: a choice is made once; released, nothing.
        Frame();
        // Moves are left out of this check because they may repeat while held; how they do is
        // tested separately.
        for (NavAction a : {NavAction::Confirm, NavAction::Cancel, NavAction::Next, NavAction::Previous})
            EXPECT_FALSE(NavInput::Pressed(a));
        EXPECT_EQ(NavInput::EggSlot(), 0);
        for (Key k : c.keys) Input::FeedKey(k, false);
        Frame();
        EXPECT_TRUE(PressedNow().empty());
    }
}

TEST_F(NavInputTest, EachPadButtonAndStickMakesItsAction) {
    struct Case {
        const char* what;
        std::vector<PadButton> buttons;
        float x, y;  // the left stick
        std::vector<NavAction> actions;
    };
    // The stick gives one direction at most: at (-0.7, 0.6) the sideways lean is larger, so only
    // Left comes out. A lean of 0.45 on both axes is still inside the dead zone.
    const Case cases[] = {
        {"d-pad up", {PadButton::DpadUp}, 0, 0, {NavAction::Up}},
        {"d-pad down", {PadButton::DpadDown}, 0, 0, {NavAction::Down}},
        {"d-pad left", {PadButton::DpadLeft}, 0, 0, {NavAction::Left}},
        {"d-pad right", {PadButton::DpadRight}, 0, 0, {NavAction::Right}},
        {"A", {PadButton::A}, 0, 0, {NavAction::Confirm}},
        {"B", {PadButton::B}, 0, 0, {NavAction::Cancel}},
        {"right bumper", {PadButton::RightBumper}, 0, 0, {NavAction::EggNext}},
        {"left bumper", {PadButton::LeftBumper}, 0, 0, {NavAction::EggPrevious}},
        {"Start", {PadButton::Start}, 0, 0, {NavAction::Pause}},
        {"X and Y do nothing", {PadButton::X, PadButton::Y}, 0, 0, {}},
        {"stick up (y is down-positive)", {}, 0, -0.9f, {NavAction::Up}},
        {"stick right", {}, 0.8f, 0, {NavAction::Right}},
        {"stick inside the dead zone", {}, 0.45f, -0.45f, {}},
        {"stick on the diagonal: the larger lean wins", {}, -0.7f, 0.6f, {NavAction::Left}},
        {"stick down, a little to the side", {}, 0.3f, 0.9f, {NavAction::Down}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // A new pad for each case: a feed hands over the whole state, so a button left set from
        // the last case would count as held.
        GamepadState pad;
        pad.connected = true;
        for (PadButton b : c.buttons) pad.Set(b, true);
        pad.SetAxis(PadAxis::LeftX, c.x);
        pad.SetAxis(PadAxis::LeftY, c.y);
        Input::FeedGamepad(pad);
        Frame();
        EXPECT_EQ(PressedNow(), c.actions);
        EXPECT_EQ(NavInput::EggSlot(), 0);
    }
    // A pad that is not connected holds nothing, whatever its last state said.
    SetUp();
    // A new GamepadState is not connected, and setting a button doesn't change that.
    GamepadState gone;
    gone.Set(PadButton::A, true);
    Input::FeedGamepad(gone);
    Frame();
    EXPECT_TRUE(PressedNow().empty());
}

// A move held repeats after a delay, then steadily; a choice never repeats; letting go and pressing
// again moves at once.
TEST_F(NavInputTest, AHeldMoveRepeatsAndAHeldChoiceDoesNot) {
    GamepadState pad;
    pad.connected = true;
    pad.Set(PadButton::DpadRight, true);
    pad.Set(PadButton::A, true);
    // Fed once for the whole second: the state counts as held until another one is fed.
    Input::FeedGamepad(pad);
    std::vector<int> moves;
    int confirms = 0;
    for (int f = 0; f < 60; ++f) {  // one second held
        Frame();
        if (NavInput::Pressed(NavAction::Right)) moves.push_back(f);
        if (NavInput::Pressed(NavAction::Confirm)) ++confirms;
    }
    EXPECT_EQ(confirms, 1);
    ASSERT_GE(moves.size(), 3u);
    EXPECT_EQ(moves[0], 0) << "the press moves at once";
    // The casts cut to whole frames, and a repeat can only fall on a frame, so the checks below
    // allow one frame either way.
    const int delay = static_cast<int>(NavInput::kRepeatDelay * 60);
    const int interval = static_cast<int>(NavInput::kRepeatInterval * 60);
    EXPECT_NEAR(moves[1], delay, 1) << "then after the delay";
    EXPECT_NEAR(moves[2] - moves[1], interval, 1) << "then every interval";
    // Counts the whole intervals left between the first repeat and the last frame, 59. With a
    // first repeat at frame 24 and 6 frames between repeats that would be 35 / 6, so 5. The 2
    // added below stands for the press itself and the first repeat.
    const auto repeats = static_cast<std::size_t>(static_cast<float>(59 - moves[1]) / (NavInput::kRepeatInterval * 60));
    EXPECT_EQ(moves.size(), 2u + repeats) << "and never faster";

    pad.Set(PadButton::DpadRight, false);
    Input::FeedGamepad(pad);
    // The release needs a frame of its own: fed together, the second state would replace the first
    // and the button would never be seen to go up.
    Frame();
    EXPECT_FALSE(NavInput::Held(NavAction::Right));
    pad.Set(PadButton::DpadRight, true);
    Input::FeedGamepad(pad);
    Frame();
    EXPECT_TRUE(NavInput::Pressed(NavAction::Right));
}

// A key pressed and released inside one frame still counts once (scripted keys are so short).
TEST_F(NavInputTest, AKeyTappedWithinAFrameCountsOnce) {
    // Both events are fed before the frame is taken in, so the key is already up when NavInput
    // looks. The press must be remembered apart from the held state.
    Input::FeedKey(Key::Return, true);
    Input::FeedKey(Key::Return, false);
    Frame();
    EXPECT_TRUE(NavInput::Pressed(NavAction::Confirm));
    Frame();
    EXPECT_FALSE(NavInput::Pressed(NavAction::Confirm));
}

// The player's own pointer takes the keys' cursor and ring away; the keys steering the pointer do not.
TEST_F(NavInputTest, ThePlayersPointerHidesWhatTheKeysSteer) {
    struct Case {
        const char* what;
        void (*use)();
        bool hides;
    };
    // A feed that names no source counts as the player's own; PointerSource::Keys marks the ones
    // made by the keyboard. The last case feeds (0, 0), where the pointer is after a reset, so
    // nothing has moved.
    const Case cases[] = {
        {"the mouse moves", [] { Input::FeedPointerPosition({100, 100}); }, true},
        {"the mouse presses where it is", [] { Input::FeedMouseButton(Input::kLeft, true); }, true},
        {"the wheel turns", [] { Input::FeedScroll(1); }, true},
        {"a finger touches", [] { Input::FeedTouch({0, {5, 5}, engine::TouchPhase::Began}); }, true},
        {"the keys move the pointer", [] { Input::FeedPointerPosition({300, 200}, engine::PointerSource::Keys); }, false},
        {"the keys press", [] { Input::FeedMouseButton(Input::kLeft, true, engine::PointerSource::Keys); }, false},
        {"the mouse is fed where it already is", [] { Input::FeedPointerPosition({}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Sets a target first, so that None afterwards can only come from the use that follows.
        NavInput::SetTarget(NavInput::Target::World);
        c.use();
        Frame();
        EXPECT_EQ(NavInput::Current() == NavInput::Target::None, c.hides);
    }
}

TEST_F(NavInputTest, ABrowsersStandardPadReadsAsTheCommonLayout) {
    // Standard mapping: 0 A, 1 B, 4/5 bumpers, 6/7 triggers, 9 start, 12-15 d-pad up, down, left, right.
    std::vector<float> buttons(17, 0.0f);
    buttons[0] = 1;       // A
    buttons[5] = 1;       // right bumper
    // Triggers go from 0..1 to -1..1, as 2v - 1: 0.75 reads as 0.5, and the untouched left trigger
    // reads as -1, not 0.
    buttons[7] = 0.75f;   // right trigger, partly in
    buttons[9] = 1;       // start
    buttons[13] = 1;      // d-pad down
    buttons[15] = 0.4f;   // d-pad right, barely touched
    std::vector<float> axes{0.25f, -2.0f, 0, 0};
    GamepadState pad = GamepadState::FromStandardMapping(buttons, axes);
    EXPECT_TRUE(pad.connected);
    EXPECT_TRUE(pad.Held(PadButton::A));
    EXPECT_FALSE(pad.Held(PadButton::B));
    EXPECT_TRUE(pad.Held(PadButton::RightBumper));
    EXPECT_TRUE(pad.Held(PadButton::Start));
    EXPECT_TRUE(pad.Held(PadButton::DpadDown));
    EXPECT_FALSE(pad.Held(PadButton::DpadRight)) << "under half way is not a press";
    EXPECT_FLOAT_EQ(pad.Axis(PadAxis::RightTrigger), 0.5f);
    EXPECT_FLOAT_EQ(pad.Axis(PadAxis::LeftTrigger), -1.0f);
    EXPECT_FLOAT_EQ(pad.Axis(PadAxis::LeftX), 0.25f);
    EXPECT_FLOAT_EQ(pad.Axis(PadAxis::LeftY), -1.0f) << "kept within -1..1";

    // A pad with fewer buttons, or values that are not numbers, reads them as released.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Two buttons and no axes: an index past the end reads as released and a missing axis as 0, so
    // a short list from the browser does no harm.
    std::vector<float> few{nan, 1};
    GamepadState small = GamepadState::FromStandardMapping(few, {});
    EXPECT_FALSE(small.Held(PadButton::A));
    EXPECT_TRUE(small.Held(PadButton::B));
    EXPECT_FALSE(small.Held(PadButton::DpadLeft));
    EXPECT_FLOAT_EQ(small.Axis(PadAxis::LeftX), 0);
}

// A scripted `key Shift+Tab` holds both keys in the same frame.
TEST_F(NavInputTest, AScriptedKeyComboPressesTheKeysTogether) {
    engine::ScriptedInput script;
    std::string error;
    ASSERT_TRUE(script.Parse("0 key Shift+Tab\n", error)) << error;
    // Feeds what is due at time 0, which is both key presses. Their release comes with the feed
    // one frame later, so the keys are down for exactly the frame between.
    script.Feed(0);
    Frame();
    EXPECT_TRUE(NavInput::Pressed(NavAction::Previous));
    EXPECT_FALSE(NavInput::Pressed(NavAction::Next));
    script.Feed(kFrame);
    Frame();
    EXPECT_FALSE(Input::GetKey(Key::Shift));
    EXPECT_FALSE(Input::GetKey(Key::Tab));
}

}  // namespace
