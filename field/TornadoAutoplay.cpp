/*
 * Goes through the lanes in rising order and takes the first that has an enemy worth slowing in
 * sight, no Tornado standing or on its way, and a free square. Enemies come from the spawner's
 * lane lists, while dragons and eggs are searched for in the scene.
 */
#include "field/TornadoAutoplay.h"

#include "battle/EnemySpawner.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/Egg.h"
#include "field/EggBehavior.h"
#include "field/FieldGeometry.h"

namespace kivalor {

namespace {
// Archers count whatever their health. For others the maximum is compared, not what is left, so a
// wounded strong enemy still counts; exactly 300 is enough.
bool CallsForWind(const Enemy& e) {
    if (e.templateId == "archer") return true;
    const HealthControl* health = e.myHealthControl.Get();
    return health != nullptr && health->GetMax() >= TornadoAutoplay::kStrongHealth;
}

// A Tornado stands on the lane, or one's egg is on its way there.
bool HasTornado(int lane) {
    for (const Defender* d : engine::Scene::Current()->FindObjectsOfType<Defender>()) {
        if (d->myDefenderType == Egg::Tornado && !d->gameObject().IsDestroyed() &&
            FieldGeometry::Lane(d->transform().Position().y) == lane)
            return true;
    }
    // Eggs count too, or a second Tornado could be chosen for the lane before the first has
    // hatched.
    for (const EggBehavior* egg : engine::Scene::Current()->FindObjectsOfType<EggBehavior>()) {
        if (egg->Kind() == Egg::Tornado && !egg->gameObject().IsDestroyed() &&
            FieldGeometry::Lane(egg->transform().Position().y) == lane)
            return true;
    }
    return false;
}
}  // namespace

bool TornadoAutoplay::Where(const std::function<bool(engine::Vec2)>& squareFree, engine::Vec2& out) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return false;
    // Lanes are numbered from 1, so list 0 is skipped.
    for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane) {
        bool wanted = false;
        for (auto& e : spawner->enemiesOnLane[lane])
            wanted = wanted || (e && e->transform().Position().x < kSightX && CallsForWind(*e));
        // A lane whose columns are all taken doesn't end the search; the next one is tried.
        if (!wanted || HasTornado(lane)) continue;
        for (int x = kFirstColumn; x <= kLastColumn; ++x) {
            engine::Vec2 square{static_cast<float>(x), static_cast<float>(lane)};
            if (squareFree(square)) {
                out = square;
                return true;
            }
        }
    }
    return false;
}

}  // namespace kivalor
