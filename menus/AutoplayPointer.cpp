/*
 * Queues each move as a small closure that feeds engine::Input, and plays them from the front of a
 * single queue.
 */
#include "menus/AutoplayPointer.h"

#include <utility>

namespace kivalor {

using engine::Input;

void AutoplayPointer::Click(engine::Vec2 screen) {
    moves.emplace_back([screen] { Input::FeedPointerPosition(screen); });
    moves.emplace_back([] { Input::FeedMouseButton(Input::kLeft, true); });
    moves.emplace_back([] { Input::FeedMouseButton(Input::kLeft, false); });
}

void AutoplayPointer::Scroll(engine::Vec2 screen, float steps) {
    moves.emplace_back([screen] { Input::FeedPointerPosition(screen); });
    moves.emplace_back([steps] { Input::FeedScroll(steps); });
}

void AutoplayPointer::Key(engine::Key key) {
    moves.emplace_back([key] { Input::FeedKey(key, true); });
    moves.emplace_back([key] { Input::FeedKey(key, false); });
}

void AutoplayPointer::Frame() {
    if (moves.empty()) {
        wait = 0;
        return;
    }
    // With kFramesPerMove at 4, the first move of a fresh queue plays on the fourth call, and a
    // click's press and release fall four frames apart.
    if (++wait < kFramesPerMove) return;
    wait = 0;
    std::function<void()> move = std::move(moves.front());
    moves.pop_front();
    move();
}

void AutoplayPointer::Clear() {
    // Moves not yet played are dropped, even a release whose press has already gone out.
    moves.clear();
    wait = 0;
}

}  // namespace kivalor
