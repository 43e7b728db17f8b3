#pragma once
// The battle's pause controls: the pause button and the game-speed button in the top right corner,
// the blocker, the pause window with its volume sliders and buttons, and the two confirmation
// windows (restart the day, back to the start screen); and the restart and quit buttons of the
// level status's game-over window, when the scene has one.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class PauseButton;

class PausePiece {
public:
    static PauseButton& Build(engine::Scene& scene);
};

}  // namespace kivalor
