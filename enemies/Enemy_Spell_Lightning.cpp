#include "enemies/Enemy_Spell_Lightning.h"

#include "combat/CombatantIds.h"
#include "combat/HealthControl.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "field/FieldLayers.h"

namespace kivalor {

void Enemy_Spell_Lightning::OnFirstFrame() {
    const engine::Vec2 centre = transform().Position().XY();
    for (engine::Collider* c :
         engine::Physics::OverlapBoxAll(centre, overlapBoxSize, 1u << FieldLayers::kDefenderBody)) {
        // The body's collider sits on a part of the dragon; its health is on the dragon itself.
        engine::GameObject& root = c->transform().Root().gameObject();
        HealthControl* health = root.GetComponent<HealthControl>();
        if (health == nullptr) continue;
        engine::Trace::Event("spell_hit",
                             {{"type", "lightning"}, {"target", CombatantIds::Of(root)}, {"damage", damage}});
        health->TakeDamage(damage);
    }
    gameObject().GetScene().Destroy(gameObject(), kLinger);
}

}  // namespace kivalor
