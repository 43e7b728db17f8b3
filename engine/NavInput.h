#pragma once
// The keyboard and a gamepad as moves and choices, so everything a pointer does can be done
// without one. Keys: the arrows or W A S D move, Enter or Space confirms, Escape cancels, Tab and
// Shift+Tab go to the next and previous control, 1 to 6 choose an egg button. A pad: the d-pad or
// the left stick move, A confirms, B cancels, the bumpers go to the previous and next egg button,
// Start pauses. A move held down repeats.
//
// The keys steer one thing at a time: the cursor on the battlefield or the focus ring on the
// interface. Neither shows until a key is used, and both hide when the pointer is used again; the
// press that brings one back only shows where it is.
#include <functional>

#include "engine/Gamepad.h"

namespace engine {

enum class NavAction { Up, Down, Left, Right, Confirm, Cancel, Next, Previous, EggNext, EggPrevious, Pause, Count };

class NavInput {
public:
    static constexpr float kRepeatDelay = 0.4f;      // real seconds a move is held before it repeats
    static constexpr float kRepeatInterval = 0.12f;  // then one more move every so often
    static constexpr float kStickDeadZone = 0.5f;    // how far a stick leans before it counts
    static constexpr int kEggSlots = 6;

    enum class Target { None, World, Interface };

    // Once a frame, right after Input::BeginFrame (the engine calls it).
    static void Update(float realStep);
    // The action's key or button went down this frame, or a held move repeated.
    static bool Pressed(NavAction action);
    // One of its keys or buttons is held now.
    static bool Held(NavAction action);
    // 1 to 6 when that number key went down this frame; 0 otherwise.
    static int EggSlot();
    // A move this frame: -1, 0 or 1 on each axis, y up (from Up/Down/Left/Right).
    static int MoveX();
    static int MoveY();

    // What the keys steer now. The pointer's use sets None.
    static Target Current();
    static void SetTarget(Target target);
    // This frame's press only brought the cursor or ring into view: it must not act as well.
    static bool Revealed();
    static void MarkRevealed();
    // Whether the scene has a field cursor, and whether it can take the keys now (not covered by a
    // window). The field gives the question (none: no cursor); it is asked only while keys are used.
    static void SetWorldProbe(std::function<bool()> isFree);
    static bool WorldPresent();
    static bool WorldAvailable();

    static void Reset();
};

}  // namespace engine
