#pragma once
// The recipes of the chemist and her firebomb: her cut-out figure with a flask in her hand, her fire
// point, life bar and the bard's glow; the target mark and flight line she shows while aiming
// (drawn with the field, not with her); the spinning bomb with its fuse's sparks, its burst and the
// burning ground it leaves; and the invisible bomb that flies ahead to trace the path.
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace kivalor {

// Her numbers, from data/enemies/chemist.toml.
struct ChemistNumbers {
    float health = 120;
    float speed = 0.35f;
    float attackInterval = 1.5f;
    float attackDamage = 15;
    float explosionDamage = 120;
    float fireDamage = 40;  // a second
    bool renderLine = false;
};

class ChemistTemplates {
public:
    static constexpr const char* kId = "chemist";
    static constexpr const char* kBombId = "chemist_bomb";
    static constexpr const char* kPreviewId = "chemist_bomb_preview";
    static constexpr const char* kShouts[] = {"chemistShout1", "chemistShout2", "chemistShout3"};
    static constexpr const char* kThrows[] = {"chemistThrow1", "chemistThrow2"};
    static constexpr const char* kDeaths[] = {"chemistDie1", "chemistDie2"};
    static constexpr const char* kFuseSound = "bombFuse";
    static constexpr const char* kBurstSound = "bombBurst";
    static constexpr const char* kCrackleSound = "fireCrackle";

    static engine::Prefab Chemist(const ChemistNumbers& numbers);
    static engine::Prefab Bomb(const ChemistNumbers& numbers);
    static engine::Prefab BombPreview();
    // Her figure under root (which plays her rig): the parts named as the rig's curves name them,
    // the flask in her hand and the contact shadow.
    static void BuildFigure(engine::GameObject& root);
    static void Register(const ChemistNumbers& numbers);
};

}  // namespace kivalor
