#pragma once
// The recipe of the bard: its cut-out figure (plumed cap, doublet in the army's blue, a lute in its
// arms), its life bar and its own song's glow, the notes that float up while it sings, and its
// tunes and cries.
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace kivalor {

// Its numbers, from data/enemies/bard.toml.
struct BardNumbers {
    float health = 200;
    float speed = 0.35f;
};

class BardTemplates {
public:
    static constexpr const char* kId = "bard";
    static constexpr const char* kSongs[] = {"bardSong1", "bardSong2", "bardSong3"};
    static constexpr const char* kScaredSound = "bardScared";
    static constexpr const char* kDeathSound = "bardDie";

    static engine::Prefab Bard(const BardNumbers& numbers);
    // Its figure under root (which plays its rig): the body with its parts named as the rig's curves
    // name them, and the contact shadow.
    static void BuildFigure(engine::GameObject& root);
    static void Register(const BardNumbers& numbers);
};

}  // namespace kivalor
