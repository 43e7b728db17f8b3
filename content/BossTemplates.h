#pragma once
// The recipe of the steam machine: its cut-out figure (riveted boiler with the army's band, cab,
// smokestack, mortar, iron dragon head and three wheels), its weak spot on the head, the steam from
// its funnel, the muzzle flash, the burst and smoke of its fall, the warning laid along its lane,
// its sounds; its fireball with the mark on the target square, its plasma ball and the burning floor
// it leaves; and its life bar across the screen.
#include "engine/Prefab.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace kivalor {

// Its numbers, from data/enemies/boss.toml.
struct BossNumbers {
    float health = 8000;
    float coolDown = 2;
};

class BossTemplates {
public:
    static constexpr const char* kId = "boss";
    static constexpr const char* kFootstepSound = "bossFootstep";
    static constexpr const char* kShotSound = "bossShot";
    static constexpr const char* kMachineSound = "bossMachine";
    static constexpr const char* kChooChooSound = "bossChooChoo";

    static engine::Prefab Boss(const BossNumbers& numbers);
    // Its figure under root (which plays its rig), with parts named as the rig's curves name them.
    static void BuildFigure(engine::GameObject& root);
    static engine::Prefab Fireball();
    static engine::Prefab TargetMark();
    static engine::Prefab PlasmaBall();
    static engine::Prefab FloorFire();
    // The bar across the screen, tagged "BossLife", its look hidden until the machine comes.
    static engine::GameObject& BuildLifeBar(engine::Scene& s, engine::GameObject& canvas);
    static void Register(const BossNumbers& numbers);
};

}  // namespace kivalor
