#pragma once
// The crystal screen of a battle scene: its panel under the egg bar (the three big crystals on the
// left, the shown kind's model and name in the middle, the three colours with what each does on the
// right, the play control below them) and the small crystals that sit on the egg buttons.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class CrystalManagerUI;

class CrystalScreenPiece {
public:
    // Every control's side, in canvas units of the 1920 × 1080 screen: 50 CSS pixels on a
    // 844 × 390 phone.
    static constexpr float kControlSide = 150;

    static CrystalManagerUI& Build(engine::Scene& s);
};

}  // namespace kivalor
