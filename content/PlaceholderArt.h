#pragma once
// Plain shapes that stand in for the battle scene's pictures until their art is drawn: squares of
// one world unit cut from the built-in white texture, tinted by their renderers.
namespace engine {
class Sprite;
}

namespace kivalor {

class PlaceholderArt {
public:
    // A 1 × 1 square placed by its centre.
    static const engine::Sprite& Square();
    // A 1 × 1 square placed by the middle of its left edge: bars that grow to the right.
    static const engine::Sprite& LeftSquare();
};

}  // namespace kivalor
