#pragma once
// What the player does with pointer, touch and keyboard, frame by frame. Backends feed events in
// between frames; the game reads this frame's state. Pointer positions are screen pixels with the
// origin at the lower-left corner.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Gamepad.h"
#include "engine/Vec2.h"

namespace engine {

enum class Key {
    Unknown,
    Escape, Space, Return, Backspace, Tab, F11, KeypadPlus, Keypad0,
    Left, Right, Up, Down, Shift,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Count
};

// Who moved or pressed the pointer: the player's own device (a mouse, a finger, or a script playing
// one), or the keys and gamepad steering it onto a square or a button.
enum class PointerSource { Device, Keys };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    static constexpr int kMiddle = 2;

    static Vec2 PointerPosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool AnyKeyDown();
    // The characters typed this frame, UTF-8.
    static const std::string& InputString();
    // "Mouse X" and "Mouse Y": the pointer's movement this frame, in pixels; 0 for other names.
    static float GetAxis(std::string_view name);
    // Wheel steps this frame: positive when the wheel turns away from the player (scrolls up).
    static float ScrollDelta();
    static int TouchCount();
    static Touch GetTouch(int index);
    // True when the pointer is over an interface widget this frame: world colliders hear nothing.
    // True when the player's own pointer moved, pressed, scrolled or touched this frame (not the
    // keys steering it): the keys' cursor and focus ring hide then.
    static bool PointerUsed();
    // The first connected gamepad as this frame's poll left it (nothing pressed when there is none).
    static const GamepadState& Gamepad();
    static bool PointerOverInterface();
    static void SetPointerOverInterface(bool value);

    static Key KeyFromName(std::string_view name);
    static const char* KeyName(Key key);

    // Backend use: events between frames; BeginFrame turns them into this frame's state.
    static void FeedPointerPosition(Vec2 screen, PointerSource source = PointerSource::Device);
    static void FeedMouseButton(int button, bool down, PointerSource source = PointerSource::Device);
    static void FeedGamepad(const GamepadState& pad);
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string_view utf8);
    static void FeedScroll(float steps);
    static void FeedTouch(const Touch& touch);
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
