#pragma once
// The mascot's cut-out body: the parts its rig moves (wings, head with eyes and mouth, arms that
// hold what it carries, legs, tail), the claws' carried picture and its shadow on the ground.
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace kivalor {

class MascotParts {
public:
    struct Built {
        engine::SpriteRenderer* carried = nullptr;  // the egg or sprout in its claws (no picture yet)
        engine::GameObject* shadow = nullptr;       // off until the mascot is out of the cave
        engine::GameObject* shadowPlace = nullptr;  // where its clips put the shadow
    };
    // Builds the parts under the mascot's object, named as the "mascot" rig's curves name them.
    static Built Build(engine::GameObject& mascot);
};

}  // namespace kivalor
