/*
 * Slides the spike left each frame until its x is no longer above kStopX, then destroys the
 * collider object; stop makes that happen once and ends all movement.
 */
#include "enemies/Enemy_Spell_Ice.h"

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace kivalor {

void Enemy_Spell_Ice::OnUpdate() {
    if (stop) return;
    engine::GameObject* s = spike.Get();
    if (s == nullptr) return;
    if (s->transform().Position().x > kStopX) {
        s->transform().Translate({-speed * engine::Time::DeltaTime(), 0, 0});
        return;
    }
    stop = true;
    // The spike stays where it stopped, harmless.
    if (engine::GameObject* c = spellCollider.Get()) gameObject().GetScene().Destroy(*c);
}

}  // namespace kivalor
