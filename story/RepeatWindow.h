#pragma once
// The small window that asks whether a scene already seen should play again (a lesson, a cut-scene).
// It grows out of its centre on real time, so it moves whatever the time scale, and shrinks away
// when answered; what it holds is laid out at full size and grows with it.
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace kivalor {

class RepeatWindow {
public:
    static constexpr engine::Vec2 kSize{840, 630};
    // The window's two controls, by object name (scripted input presses them by it).
    static constexpr const char* kYesButton = "Repeat Yes";
    static constexpr const char* kNoButton = "Repeat No";

    enum class Growth {
        Eased,  // eased in and out: full size half way through one second, done after it
        Quick,  // straight: full size after a quarter of a second
    };

    // Opens or closes the window. question: the text the label gets when it shows (nullptr keeps
    // the label's own text).
    static engine::Sequence Lerp(engine::Handle<engine::RectTransform> window, engine::Handle<engine::Label> label,
                                 const char* question, bool open, Growth growth);
    // The size fraction at t seconds (real time) of the way; 1 is full.
    static float Fraction(Growth growth, float t);
    // Seconds the opening or closing takes.
    static float Seconds(Growth growth);
};

}  // namespace kivalor
