#pragma once
// Small builders the field's templates share: a picture part of a body, a particle effect, a life
// bar, and the interface pieces of the button bar.
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace kivalor {

class HealthControl;

class FieldParts {
public:
    // A child with a sprite from the atlas, at a local position, drawn at an order inside its group.
    static engine::SpriteRenderer& Picture(engine::GameObject& parent, const std::string& name, std::string_view sprite,
                                           engine::Vec3 at, int order, engine::Vec2 scale = {1, 1});
    // A child with a particle effect that does not start by itself.
    static engine::ParticleSystem& Effect(engine::GameObject& parent, const std::string& name, engine::Vec3 at);
    // A burst of round particles (sparks, ice, shell pieces) of one colour.
    static engine::ParticleSystem& Burst(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                                         engine::Color color, int count, float speed, float lifetime);
    // A small life bar under a combatant, wired to its health (shown when showBar is on); returns the
    // bar's holder.
    static engine::GameObject& LifeBar(engine::GameObject& parent, HealthControl& health, engine::Vec3 at, float width);
};

}  // namespace kivalor
