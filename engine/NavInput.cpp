/*
 * Merges keyboard and gamepad state into one set of per-action flags that the rest of the program
 * asks about during the frame. Update samples the devices and rewrites the pressed and held flags
 * and the egg number in the single shared gNav; the query methods then only read it, so they give
 * the same answer until the next Update. The steering target, the reveal mark and the world probe
 * live there too but are set by callers. Update clears the mark each frame and drops the target
 * when the pointer is used, while the probe stays until it is replaced or Reset.
 */
#include "engine/NavInput.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/Input.h"

namespace engine {

namespace {
// Sizes every per-action array, so Count must stay last in NavAction and is itself never a valid
// index.
constexpr auto kActions = static_cast<std::size_t>(NavAction::Count);

struct NavState {
    std::array<bool, kActions> pressed{};
    std::array<bool, kActions> held{};
    std::array<bool, kActions> padHeld{};  // last frame's, for the pad's edges
    // Seconds since the last edge, less the intervals already spent on repeats; only the four
    // moves gather time.
    std::array<float, kActions> heldFor{};
    int eggSlot = 0;
    NavInput::Target target = NavInput::Target::None;
    bool revealed = false;
    std::function<bool()> worldProbe;
};
NavState gNav;

bool IsMove(NavAction a) {
    return a == NavAction::Up || a == NavAction::Down || a == NavAction::Left || a == NavAction::Right;
}

// The keys of each action, in NavAction's order (Unknown: none). Tab is Next and, with Shift held,
// Previous.
constexpr std::array<std::array<Key, 2>, kActions> kKeysOf{{
    {Key::Up, Key::W},          // Up
    {Key::Down, Key::S},        // Down
    {Key::Left, Key::A},        // Left
    {Key::Right, Key::D},       // Right
    {Key::Return, Key::Space},  // Confirm
    {Key::Escape, Key::Unknown},  // Cancel
    {Key::Tab, Key::Unknown},     // Next
    {Key::Tab, Key::Unknown},     // Previous
    {Key::Unknown, Key::Unknown},  // EggNext: the pad's bumpers only
    {Key::Unknown, Key::Unknown},  // EggPrevious
    {Key::Unknown, Key::Unknown},  // Pause: the pad's Start (Escape pauses as Cancel)
}};

// The stick leans one way at a time: the larger of its two leanings, past the dead zone.
bool StickLeans(const GamepadState& pad, NavAction a) {
    // Stick y is negative upwards, the opposite of MoveY. A tie counts as horizontal: (0.6, 0.6)
    // is Right alone, while (0.6, -0.7) is Up alone.
    float x = pad.Axis(PadAxis::LeftX);
    float y = pad.Axis(PadAxis::LeftY);
    bool horizontal = std::fabs(x) >= std::fabs(y);
    switch (a) {
        case NavAction::Up: return !horizontal && y <= -NavInput::kStickDeadZone;
        case NavAction::Down: return !horizontal && y >= NavInput::kStickDeadZone;
        case NavAction::Left: return horizontal && x <= -NavInput::kStickDeadZone;
        case NavAction::Right: return horizontal && x >= NavInput::kStickDeadZone;
        default: return false;
    }
}

bool PadHolds(const GamepadState& pad, NavAction a) {
    if (!pad.connected) return false;
    switch (a) {
        case NavAction::Up: return pad.Held(PadButton::DpadUp) || StickLeans(pad, a);
        case NavAction::Down: return pad.Held(PadButton::DpadDown) || StickLeans(pad, a);
        case NavAction::Left: return pad.Held(PadButton::DpadLeft) || StickLeans(pad, a);
        case NavAction::Right: return pad.Held(PadButton::DpadRight) || StickLeans(pad, a);
        case NavAction::Confirm: return pad.Held(PadButton::A);
        case NavAction::Cancel: return pad.Held(PadButton::B);
        case NavAction::EggNext: return pad.Held(PadButton::RightBumper);
        case NavAction::EggPrevious: return pad.Held(PadButton::LeftBumper);
        case NavAction::Pause: return pad.Held(PadButton::Start);
        default: return false;
    }
}

// Tab goes forwards, Shift+Tab backwards: the same key read two ways.
bool ShiftMatches(NavAction a) {
    // Pressing Shift while Tab is down moves the hold from Next to Previous without a new press,
    // since a press needs Tab itself to go down.
    if (a == NavAction::Next) return !Input::GetKey(Key::Shift);
    if (a == NavAction::Previous) return Input::GetKey(Key::Shift);
    return true;
}
}  // namespace

void NavInput::Update(float realStep) {
    NavState& s = gNav;
    const GamepadState& pad = Input::Gamepad();
    s.revealed = false;
    for (std::size_t i = 0; i < kActions; ++i) {
        const auto a = static_cast<NavAction>(i);
        bool keyDown = false;
        bool keyHeld = false;
        if (ShiftMatches(a)) {
            for (Key k : kKeysOf[i]) {
                if (k == Key::Unknown) continue;
                keyDown = keyDown || Input::GetKeyDown(k);
                keyHeld = keyHeld || Input::GetKey(k);
            }
        }
        const bool padHeld = PadHolds(pad, a);
        // Keys arrive with their own down edge; the pad's is found by comparing with last frame,
        // so padHeld must be overwritten only after this line.
        const bool edge = keyDown || (padHeld && !s.padHeld[i]);
        s.padHeld[i] = padHeld;
        s.held[i] = keyHeld || padHeld;
        s.pressed[i] = edge;
        if (edge || !s.held[i]) {
            s.heldFor[i] = 0;
        } else if (IsMove(a)) {
            // Held on: one more move after the delay, then one each interval.
            const float before = s.heldFor[i];
            s.heldFor[i] += realStep;
            // With a 0.4 delay and 0.12 interval, the first repeat comes on crossing 0.4 and the
            // next at 0.52. Taking off 0.12 leaves about 0.4 plus any surplus, which keeps the
            // rhythm even. A long frame still gives at most one repeat.
            if (before < kRepeatDelay && s.heldFor[i] >= kRepeatDelay) {
                s.pressed[i] = true;
            } else if (s.heldFor[i] >= kRepeatDelay + kRepeatInterval) {
                s.pressed[i] = true;
                s.heldFor[i] -= kRepeatInterval;
            }
        }
    }
    s.eggSlot = 0;
    for (int n = 1; n <= kEggSlots && s.eggSlot == 0; ++n) {
        // Relies on the number keys following Num0 in order within Key. If several go down
        // together, the lowest wins.
        if (Input::GetKeyDown(static_cast<Key>(static_cast<int>(Key::Num0) + n))) s.eggSlot = n;
    }
    if (Input::PointerUsed()) s.target = Target::None;
}

// Count is refused because it would index one past the end of the array.
bool NavInput::Pressed(NavAction a) { return a != NavAction::Count && gNav.pressed[static_cast<std::size_t>(a)]; }
bool NavInput::Held(NavAction a) { return a != NavAction::Count && gNav.held[static_cast<std::size_t>(a)]; }
int NavInput::EggSlot() { return gNav.eggSlot; }
// Opposite moves in the same frame cancel to 0.
int NavInput::MoveX() { return (Pressed(NavAction::Right) ? 1 : 0) - (Pressed(NavAction::Left) ? 1 : 0); }
int NavInput::MoveY() { return (Pressed(NavAction::Up) ? 1 : 0) - (Pressed(NavAction::Down) ? 1 : 0); }

NavInput::Target NavInput::Current() { return gNav.target; }
void NavInput::SetTarget(Target target) { gNav.target = target; }
bool NavInput::Revealed() { return gNav.revealed; }
void NavInput::MarkRevealed() { gNav.revealed = true; }
void NavInput::SetWorldProbe(std::function<bool()> isFree) { gNav.worldProbe = std::move(isFree); }
bool NavInput::WorldPresent() { return static_cast<bool>(gNav.worldProbe); }
// The probe is tested first because calling an empty std::function throws; it runs afresh on each
// call.
bool NavInput::WorldAvailable() { return gNav.worldProbe && gNav.worldProbe(); }

// Also forgets the world probe and last frame's pad state, so a pad button still down counts as a
// new press at the next Update.
void NavInput::Reset() { gNav = NavState{}; }

}  // namespace engine
