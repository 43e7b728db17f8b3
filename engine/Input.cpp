/*
 * Turns events that arrive between frames into a state that holds still for a whole frame. The
 * Feed methods mostly collect into the pending fields of one shared gInput; BeginFrame moves these
 * into the fields the getters read and empties them for the next round. Pointer position, held
 * keys and the gamepad skip that step and change as soon as they are fed. BeginFrame therefore has
 * to run once per frame, after the feeding and before the game reads.
 */
#include "engine/Input.h"

#include <array>
#include <cstring>

namespace engine {

namespace {
constexpr int kButtons = 3;
constexpr auto kKeys = static_cast<size_t>(Key::Count);

struct InputState {
    Vec2 pointer;
    // The position at the last BeginFrame, from which the next one measures movement: (100, 50) to
    // (103, 48) gives a delta of (3, -2).
    Vec2 pointerAtFrameStart;
    Vec2 pointerDelta;
    std::array<bool, kButtons> held{};
    std::array<bool, kButtons> down{};
    std::array<bool, kButtons> up{};
    std::array<bool, kButtons> pendingDown{};
    std::array<bool, kButtons> pendingUp{};
    std::array<bool, kKeys> keyHeld{};
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> pendingKeyDown{};
    bool anyKeyDown = false;
    std::string text;
    std::string pendingText;
    std::vector<Touch> touches;
    std::vector<Touch> pendingTouches;
    bool overInterface = false;
    bool pointerUsed = false;
    bool pendingPointerUse = false;
    GamepadState pad;
    float scroll = 0;
    float pendingScroll = 0;
};
InputState gInput;

const char* const kKeyNames[] = {
    "Unknown", "Escape", "Space", "Return", "Backspace", "Tab", "F11", "KP_Add", "KP_0",
    "Left", "Right", "Up", "Down", "Shift",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Catches a missing or extra name only. The order must be kept the same as Key's by hand, since
// both lookups use the index as the key.
static_assert(sizeof kKeyNames / sizeof kKeyNames[0] == kKeys);

bool ValidButton(int b) { return b >= 0 && b < kButtons; }
}  // namespace

Vec2 Input::PointerPosition() { return gInput.pointer; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && gInput.down[static_cast<size_t>(b)]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && gInput.held[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && gInput.up[static_cast<size_t>(b)]; }
bool Input::GetKeyDown(Key k) { return gInput.keyDown[static_cast<size_t>(k)]; }
bool Input::GetKey(Key k) { return gInput.keyHeld[static_cast<size_t>(k)]; }
bool Input::AnyKeyDown() { return gInput.anyKeyDown; }
const std::string& Input::InputString() { return gInput.text; }

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse X") return gInput.pointerDelta.x;
    if (name == "Mouse Y") return gInput.pointerDelta.y;
    return 0;
}

float Input::ScrollDelta() { return gInput.scroll; }

int Input::TouchCount() { return static_cast<int>(gInput.touches.size()); }
Touch Input::GetTouch(int index) {
    // An index out of range gives a default touch, whose phase is Began with finger 0, so callers
    // can't tell it from a real one without checking TouchCount.
    if (index < 0 || index >= TouchCount()) return {};
    return gInput.touches[static_cast<size_t>(index)];
}

bool Input::PointerUsed() { return gInput.pointerUsed; }
const GamepadState& Input::Gamepad() { return gInput.pad; }
bool Input::PointerOverInterface() { return gInput.overInterface; }
void Input::SetPointerOverInterface(bool value) { gInput.overInterface = value; }

Key Input::KeyFromName(std::string_view name) {
    for (size_t i = 1; i < kKeys; ++i) {
        if (name == kKeyNames[i]) return static_cast<Key>(i);
    }
    // Relies on A to Z being consecutive in Key: 'c' is 2 past 'a', so it gives Key::A + 2, which
    // is Key::C. Capitals were already matched by the table.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
    if (name == "Enter") return Key::Return;
    return Key::Unknown;
}

const char* Input::KeyName(Key key) {
    auto i = static_cast<size_t>(key);
    return i < kKeys ? kKeyNames[i] : "Unknown";
}

void Input::FeedPointerPosition(Vec2 screen, PointerSource source) {
    // Compared before the position is overwritten; a device reporting the same place again doesn't
    // count as use.
    if (source == PointerSource::Device && screen != gInput.pointer) gInput.pendingPointerUse = true;
    gInput.pointer = screen;
}

void Input::FeedMouseButton(int b, bool isDown, PointerSource source) {
    if (!ValidButton(b)) return;
    // Only presses count as use here, not releases.
    if (source == PointerSource::Device && isDown) gInput.pendingPointerUse = true;
    auto i = static_cast<size_t>(b);
    if (isDown) gInput.pendingDown[i] = true;
    else gInput.pendingUp[i] = true;
}

void Input::FeedKey(Key key, bool isDown) {
    auto i = static_cast<size_t>(key);
    if (i == 0 || i >= kKeys) return;
    // Repeated down events for a held key start no new press. Because held changes at once, a key
    // tapped between two frames reads as down in the next frame although GetKey is already false.
    if (isDown && !gInput.keyHeld[i]) gInput.pendingKeyDown[i] = true;
    gInput.keyHeld[i] = isDown;
}

void Input::FeedText(std::string_view utf8) { gInput.pendingText.append(utf8); }
void Input::FeedScroll(float steps) {
    // Steps add up until the next frame: 1, 1 and -3 read as -1.
    gInput.pendingScroll += steps;
    gInput.pendingPointerUse = true;
}
void Input::FeedTouch(const Touch& touch) {
    gInput.pendingTouches.push_back(touch);
    gInput.pendingPointerUse = true;
}
void Input::FeedGamepad(const GamepadState& pad) { gInput.pad = pad; }

void Input::BeginFrame() {
    auto& s = gInput;
    // Must come before the start position is moved up, or the delta would always be zero.
    s.pointerDelta = s.pointer - s.pointerAtFrameStart;
    s.pointerAtFrameStart = s.pointer;
    for (size_t i = 0; i < kButtons; ++i) {
        s.down[i] = s.pendingDown[i];
        s.up[i] = s.pendingUp[i];
        // Held carries over from earlier frames and changes only on an event, unlike down and up,
        // which last one frame.
        if (s.pendingDown[i]) s.held[i] = true;
        if (s.pendingUp[i]) s.held[i] = false;
        // A press and release inside one frame read as down and up, and not held after it.
        if (s.pendingDown[i] && s.pendingUp[i]) s.held[i] = false;
        s.pendingDown[i] = s.pendingUp[i] = false;
    }
    s.anyKeyDown = false;
    for (size_t i = 0; i < kKeys; ++i) {
        s.keyDown[i] = s.pendingKeyDown[i];
        s.anyKeyDown = s.anyKeyDown || s.keyDown[i];
        s.pendingKeyDown[i] = false;
    }
    // Mouse presses count as keys here, so this has to follow the button loop; gamepad buttons
    // don't count.
    s.anyKeyDown = s.anyKeyDown || s.down[0] || s.down[1] || s.down[2];
    s.text = std::move(s.pendingText);
    // A moved-from string may still hold text, so it is cleared explicitly; the touches below need
    // the same.
    s.pendingText.clear();
    s.scroll = s.pendingScroll;
    s.pendingScroll = 0;
    s.touches = std::move(s.pendingTouches);
    s.pendingTouches.clear();
    // Lasts one frame only: whoever finds the pointer over a widget must set it again after each
    // BeginFrame.
    s.overInterface = false;
    s.pointerUsed = s.pendingPointerUse;
    s.pendingPointerUse = false;
}

void Input::Reset() { gInput = InputState{}; }

}  // namespace engine
