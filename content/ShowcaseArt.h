#pragma once
// The pictures of the showcase scene, painted in code into one small atlas (an egg, a disc, a
// wing, a spark and the pure #00ff00 square the window tests look for), so the scene needs no
// art files and draws its sprites in a single batch.
namespace engine {
class Sprite;
}

namespace kivalor {

class ShowcaseArt {
public:
    // Paints the atlas and registers its sprites the first time; cheap afterwards.
    static void Ensure();
    static const engine::Sprite& Egg();
    static const engine::Sprite& Disc();
    static const engine::Sprite& Wing();
    static const engine::Sprite& Spark();
    // 1 × 1 world units of pure #00ff00 (the art build's test/green_square when it is built).
    static const engine::Sprite& GreenSquare();
};

}  // namespace kivalor
