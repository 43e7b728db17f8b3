/*
 * Moves its object left at a steady speed and wraps it round at x 0.
 */
#include "content/DemoWalker.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace kivalor {

void DemoWalker::OnUpdate() {
    engine::Vec3 p = transform().Position();
    p.x -= speed * engine::Time::DeltaTime();
    // Every walker re-enters at 11.3, whatever x it first started from.
    if (p.x < 0) p.x = 11.3f;
    transform().SetPosition(p);
}

}  // namespace kivalor
