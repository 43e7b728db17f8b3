#pragma once
// The names the scripted stages use in the pointing hand's rig and in the highlighted squares of the
// first placement.
namespace kivalor {

// The hand that points at what the player is to press, tap or drag. It bounces over a thing to tap;
// a drag demonstration presses at its start, slides and releases at its end.
struct HandCursorRig {
    static constexpr const char* kRig = "hand_cursor";
    static constexpr const char* kPress = "press";
    static constexpr const char* kRelease = "release";
    static constexpr const char* kBounce = "bounce";
    static constexpr const char* kDefenderButtons = "defenderButtons";  // over the egg bar
    static constexpr const char* kCrystalColor = "crystalColor";        // over a crystal's colour
};

// The glowing squares of the first placement: they breathe while shown.
struct LessonSquareRig {
    static constexpr const char* kRig = "lesson_square";
};

}  // namespace kivalor
