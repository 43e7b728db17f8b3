#pragma once
// What `--autoplay` does while a scripted stage has the day: it follows the lesson as a player
// would, through the pointer only. It waits while the mascot talks (the dialogue step presses
// continue), taps the highlighted squares when they glow, taps whatever the pointing hand bounces
// on (or a rogue's shimmer, once in sight), and, when the hand shows a drag, watches one pass of it
// and drags the same way. Offered a stage again, it says no: a player who has seen the lesson wants
// the day.
#include "engine/Vec2.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace kivalor {

class LessonAutoplay {
public:
    // Frames the hand (or the glowing squares) must stand still before it is followed: the button it
    // points at has come in, and a drag demonstration's pause at its start is not taken for a tap.
    static constexpr int kStillFrames = 60;
    // Frames a drag takes, and the frames before the repeat window's answer.
    static constexpr int kDragFrames = 30;
    static constexpr int kAnswerFrames = 60;

    // Asked by the field's player every frame: true while the lesson has the field.
    static bool Guide();
    // A repeat window (a lesson's or a cut-scene's), once it is open at full size: "no", a moment later.
    static void AnswerRepeatWindow(const engine::RectTransform* window);
    static void Reset();
};

}  // namespace kivalor
