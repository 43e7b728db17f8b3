#pragma once
// The blue wizard's spell: a spike of ice runs along the wizard's lane towards the cave; every dragon
// of that lane it meets is hurt and frozen (the dragon's own reaction to the "Ice" tag). At the
// field's left edge it stops and lies there harmless until the wizard's spell ends.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace kivalor {

class Enemy_Spell_Ice : public engine::Copyable<Enemy_Spell_Ice> {
public:
    static constexpr float kStopX = 0.5f;

    // ---- designer values ----
    engine::Handle<engine::GameObject> spike;
    engine::Handle<engine::GameObject> spellCollider;  // carries the trigger tagged "Ice"
    float speed = 4;

    // ---- state ----
    bool stop = false;

    void OnUpdate() override;
};

}  // namespace kivalor
