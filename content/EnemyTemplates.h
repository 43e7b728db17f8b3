#pragma once
// The recipes of the foot soldiers (soldier, heavy, knight, paladin with its shock wave), the empty
// enemy and the cave mouth's shredder: each builds its object tree — body parts on its rig, trigger,
// life bar, the bard's "MagicBuff" effect, the lightning's shock — from its numbers in data.
#include <string>

#include "combat/Enemy_Knight.h"
#include "engine/Prefab.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace kivalor {

class HealthControl;

// A rank's numbers, from its data file.
struct FootSoldierNumbers {
    float health = 100;
    float speed = 0.3f;  // world units per second
    float attackInterval = 2;
    float attackDamage = 20;
};

class EnemyTemplates {
public:
    // Where an enemy at the end of its climb meets the cave.
    static constexpr engine::Vec3 kShredderAt{-0.35f, 5.6f, 0};
    static constexpr engine::Vec2 kShredderSize{0.5f, 0.8f};
    // The sound of each of the paladin's shock waves.
    static constexpr const char* kShockWaveSound = "shockWave";

    // The template of a rank: the id names its rig and its art ("enemies/<id>/body").
    static engine::Prefab FootSoldier(const std::string& id, Enemy_Knight::KnightType rank,
                                      const FootSoldierNumbers& numbers);
    // A rank's figure under root (which plays its rig): the body with its parts, named as the rig's
    // curves name them, and the contact shadow.
    static void BuildFootSoldierFigure(engine::GameObject& root, const std::string& id,
                                       Enemy_Knight::KnightType rank);
    // The pieces every soldier's template is made of: a picture part of its body, the small life
    // bar over its head (hidden until the player turns enemy life bars on), the bard's song glow.
    static engine::GameObject& Part(engine::GameObject& parent, const char* name, engine::Vec2 at,
                                    const std::string& sprite, int order);
    static engine::GameObject& LifeBar(engine::GameObject& root, HealthControl& health);
    static void MagicBuff(engine::GameObject& root);
    static engine::Prefab Empty(int lane);
    static engine::Prefab PaladinShockWave();
    static engine::Prefab ShockEffect();
    // Registers under the id (replacing a template of the same id).
    static void RegisterFootSoldier(const std::string& id, Enemy_Knight::KnightType rank,
                                    const FootSoldierNumbers& numbers);
    static void RegisterEmpty(int lane);
    // The shredder at the cave mouth, for a battle scene.
    static engine::GameObject& BuildShredder(engine::Scene& scene);
};

}  // namespace kivalor
