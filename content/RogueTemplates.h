#pragma once
// The recipe of the rogue: its cut-out figure (hooded cloak, masked face, a dagger in each hand),
// its life bar and the bard's glow, the faint moonlit outline it shows while it sneaks, the burst of
// smoke when its cover is blown, and its stab and reveal sounds.
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace kivalor {

// Its numbers, from data/enemies/rogue.toml.
struct RogueNumbers {
    float health = 120;
    float speed = 0.6f;  // once found: it runs
    float attackInterval = 1;
    float attackDamage = 60;
};

class RogueTemplates {
public:
    static constexpr const char* kId = "rogue";
    static constexpr const char* kStabSound = "rogueStab";
    static constexpr const char* kRevealSound = "rogueReveal";

    static engine::Prefab Rogue(const RogueNumbers& numbers);
    // Its figure under root (which plays its rig): the body with its parts named as the rig's curves
    // name them, and the contact shadow.
    static void BuildFigure(engine::GameObject& root);
    // Registered as a rogue: at night it comes without an alarm arrow.
    static void Register(const RogueNumbers& numbers);
};

}  // namespace kivalor
