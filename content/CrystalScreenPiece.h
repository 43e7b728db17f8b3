#pragma once
// The crystal screen of a battle scene: its panel under the egg bar (the three big crystals on the
// left, the shown kind's model and name in the middle, the three colours with what each does on the
// right, the play control below them) and the small crystals that sit on the egg buttons.
#include "engine/Color.h"
#include "engine/Vec3.h"

namespace engine {
class GameObject;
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
    // A crystal of the given colour lying on the field at `at`, sparkling, for the player to tap (a
    // CrystalObject: its picture, then its shadow as its second child, then its sparkles).
    static engine::GameObject& BuildFieldCrystal(engine::Scene& s, engine::Vec3 at, engine::Color color);
};

}  // namespace kivalor
