#pragma once
// The player's side of a battle scene: the grid with its checkerboard, overlays, move line and the
// field's edges (where shots that miss end); the egg-button bar with its cancel button and the meat
// counter; and the mascot in its cave. A battle scene builds the grid among the singletons created
// before the spawner, and the bar and mascot after it.
#include <vector>

#include "engine/Vec2.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace kivalor {

class FieldScene {
public:
    // Where the egg buttons sit, in world units: the first, and the step to the next.
    static constexpr engine::Vec2 kFirstButton{3.4f, 6.4f};
    static constexpr float kButtonPitch = 0.92f;  // the cards' touch areas side by side
    static constexpr engine::Vec2 kCounterAt{2, 6.53f};
    static constexpr int kBarOrder = 300;

    // The grid controller (with its markers, overlays and line) and the button bar's manager.
    // With the backdrop's checkered overlay when the scene has one (else the field makes its own).
    static void BuildGrid(engine::Scene& s, engine::GameObject* backdropChecker = nullptr);
    // The mascot, the meat counter with the day's starting meat, and one egg button per kind the day
    // offers (kinds in bar order), with the cancel button after them.
    static void BuildBar(engine::Scene& s, const std::vector<int>& kinds, int startingMeat);
    // The mascot in its cave (the cut-scenes have it without a bar).
    static engine::GameObject& BuildMascot(engine::Scene& s);

private:
    // The keys' cursor over the grid (hidden until the keys are used).
    static void BuildCursor(engine::Scene& s);
    static void BuildButton(engine::Scene& s, engine::GameObject& bar, int kind, int slot);
    static void BuildCancel(engine::Scene& s, engine::GameObject& bar, int slot);
    static void BuildCounter(engine::Scene& s, engine::GameObject& bar, int startingMeat);
};

}  // namespace kivalor
