#pragma once
// The recipes of the foot soldiers (soldier, heavy, knight, paladin with its shock wave), the empty
// enemy and the cave mouth's shredder: each builds its object tree — body parts on its rig, trigger,
// life bar, the bard's "MagicBuff" effect, the lightning's shock — from its numbers in data.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "combat/Enemy_Knight.h"
#include "combat/HealthControl.h"
#include "engine/AudioClip.h"
#include "engine/BoxCollider.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "field/FieldLayers.h"

namespace engine {
class LineRenderer;
class Scene;
}  // namespace engine

namespace kivalor {

// One picture part of an enemy's figure, hung from the body or from a part listed before it.
struct FigurePart {
    const char* name;
    engine::Vec2 at;
    std::string sprite;
    int order;
    const char* on = nullptr;  // the earlier part it hangs from; the body when none
    engine::Color color = engine::Color::White();
    bool shown = true;
    float scale = 1;
};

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

    // The grey of a figure's far limbs, which stand in the shade of its body.
    static constexpr engine::Color kBackShade{0.8f, 0.8f, 0.8f, 1.0f};

    // The root every walker of the army stands on, in this order: the "Enemy" tag and layer,
    // mirrored (drawn facing right, it walks left), its own component, its health wired to its hit
    // and death, and its trigger. The kind then sets its numbers and adds what it needs.
    template <class E>
    static E& Walker(engine::GameObject& root, float health, engine::Vec2 trigger = {0.5f, 0.9f},
                     engine::Vec2 triggerAt = {0, 0.05f}) {
        root.SetTag("Enemy");
        root.SetLayer(FieldLayers::kEnemy);
        root.transform().SetLocalScale({-1, 1, 1});
        E& enemy = root.AddComponent<E>();
        auto& control = root.AddComponent<HealthControl>();
        control.maxHealth = health;
        control.currentHealth = health;
        Enemy::WireHealth(control);
        root.AddComponent<engine::BoxCollider>(trigger, triggerAt).isTrigger = true;
        return enemy;
    }
    // What every walker wears over that root: its drawing group, its rig, its figure (built by
    // `figure`), the life bar, the bard's song glow and the lightning's shock.
    static void Dress(engine::GameObject& root, Enemy& enemy, const std::string& rig,
                      const std::function<void(engine::GameObject&)>& figure);
    // A figure under root (which plays its rig): the body at the feet with its parts in the list's
    // order, named as the rig's curves name them, and the contact shadow that stays on the ground
    // while the body bobs.
    static void BuildFigure(engine::GameObject& root, const std::vector<FigurePart>& parts);

    // The template of a rank: the id names its rig and its art ("enemies/<id>/body").
    static engine::Prefab FootSoldier(const std::string& id, Enemy_Knight::KnightType rank,
                                      const FootSoldierNumbers& numbers);
    // A rank's figure under root (which plays its rig): the body with its parts, named as the rig's
    // curves name them, and the contact shadow.
    static void BuildFootSoldierFigure(engine::GameObject& root, const std::string& id, Enemy_Knight::KnightType rank);
    // The pieces every soldier's template is made of: a picture part of its body, the small life
    // bar over its head (hidden until the player turns enemy life bars on), the bard's song glow.
    static engine::GameObject& Part(engine::GameObject& parent, const char* name, engine::Vec2 at,
                                    const std::string& sprite, int order);
    static engine::GameObject& LifeBar(engine::GameObject& root, HealthControl& health);
    static void MagicBuff(engine::GameObject& root);
    // A thrower's aim: the point its shot leaves from, under root, then the mark on its victim and
    // the line it aims along, which belong to the field's drawing rather than to its group (it
    // takes them with it).
    struct Aim {
        engine::GameObject& firePoint;
        engine::GameObject& mark;
        engine::LineRenderer& line;
    };
    static Aim BuildAim(engine::GameObject& root, engine::Vec3 firePoint);
    // The clips of these names, in their order.
    static std::vector<engine::AudioClipRef> Clips(std::span<const char* const> names);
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
