#pragma once
// The scene loader every scene of the campaign holds, with its curtain on a canvas above everything
// else, waiting off screen, and the closing message of the last scene, hidden until the end.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class LevelLoader;

class LoaderPiece {
public:
    // Canvas units above the screen where the curtain waits.
    static constexpr float kCurtainWaitsAbove = 1500;

    static LevelLoader& Build(engine::Scene& scene);
};

}  // namespace kivalor
