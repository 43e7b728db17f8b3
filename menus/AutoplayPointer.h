#pragma once
// The built-in player's hand on the menus (the start screen, the game-over window): what it means
// to do is queued as a person's moves — the pointer comes to rest on a control, the button goes
// down, then up; a turn of the wheel; a key pressed and let go — and played one move every few
// frames, so each press is a press the interface sees arrive, never a call into the game.
#include <deque>
#include <functional>

#include "engine/Input.h"
#include "engine/Vec2.h"

namespace kivalor {

class AutoplayPointer {
public:
    // Frames between two moves of the hand.
    static constexpr int kFramesPerMove = 4;

    // A click on a point of the screen.
    void Click(engine::Vec2 screen);
    // The pointer rests on the point and the wheel turns once (positive: up, towards the top of a list).
    void Scroll(engine::Vec2 screen, float steps);
    // A key pressed and released.
    void Key(engine::Key key);

    // Once a frame: plays the next move when its frame has come.
    void Frame();
    // Moves are still to be played.
    bool Busy() const { return !moves.empty(); }
    void Clear();

private:
    std::deque<std::function<void()>> moves;
    int wait = 0;
};

}  // namespace kivalor
