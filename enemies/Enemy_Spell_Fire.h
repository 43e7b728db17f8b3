#pragma once
// The red wizard's spell: a fireball falls from the upper right onto the corner it was aimed at and
// bursts there, burning every dragon, plant and stone egg on the block of squares round it.
#include <vector>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"

namespace kivalor {

class Enemy_Spell_Fire : public engine::Copyable<Enemy_Spell_Fire> {
public:
    static constexpr float kLinger = 2;

    // ---- designer values ----
    engine::Vec2 overlapBox{1.8f, 1.8f};  // the burnt area, centred on the spell
    float damage = 150;
    float speed = 6;
    engine::Handle<engine::GameObject> fireball;  // starts above and to the right of the target
    engine::Handle<engine::GameObject> target;
    engine::Handle<engine::GameObject> explosion;  // inactive until the impact

    // What the fire would burn in a box: everything taking a square there that carries its own
    // health (a reservation's marker does not), once per collider it has on that layer. The red
    // wizard counts it to aim.
    static std::vector<engine::Collider*> Burnable(engine::Vec2 centre, engine::Vec2 size);

    void OnFirstFrame() override;
    engine::Sequence Shoot();
    // The burst: a shake, and the damage to everything that takes a square in the area.
    void Explode();
};

}  // namespace kivalor
