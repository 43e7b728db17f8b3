/*
 * Each question is answered afresh from the scene, with nothing kept between calls. Dragons and
 * eggs are found by searching the scene, enemies through the spawner's lists for the lanes. Those
 * lists can still hold dead or vanished enemies, so these are skipped while reading.
 * BusiestLaneWithout first asks LanesWithKind which lanes to leave out, then counts the rest.
 */
#include "field/FieldCensus.h"

#include <algorithm>

#include "battle/EnemySpawner.h"
#include "combat/Enemy.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/EggBehavior.h"

namespace kivalor {

FieldCensus::Lanes FieldCensus::LanesWithKind(int kind) {
    Lanes has{};
    engine::Scene* scene = engine::Scene::Current();
    for (Defender* d : scene->FindObjectsOfType<Defender>()) {
        // The lane is checked before it is used as an index: a height that rounds outside 1 to 5
        // is skipped.
        const int lane = FieldGeometry::Lane(d->transform().Position().y);
        if (!d->gameObject().IsDestroyed() && d->myDefenderType == kind && FieldGeometry::IsLane(lane))
            has[lane] = true;
    }
    for (EggBehavior* e : scene->FindObjectsOfType<EggBehavior>()) {
        const int lane = FieldGeometry::Lane(e->transform().Position().y);
        if (e->templateKind == kind && FieldGeometry::IsLane(lane)) has[lane] = true;
    }
    return has;
}

float FieldCensus::NearestEnemy(int lane) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    float nearest = 1e9f;
    if (spawner == nullptr || !FieldGeometry::IsLane(lane)) return nearest;
    for (auto& h : spawner->enemiesOnLane[static_cast<std::size_t>(lane)]) {
        const Enemy* e = h.Get();
        if (e != nullptr && !e->isDead) nearest = std::min(nearest, e->transform().Position().x);
    }
    return nearest;
}

float FieldCensus::FrontDefender(int lane) {
    float front = 0;
    for (Defender* d : engine::Scene::Current()->FindObjectsOfType<Defender>()) {
        if (!d->gameObject().IsDestroyed() && FieldGeometry::Lane(d->transform().Position().y) == lane)
            front = std::max(front, d->transform().Position().x);
    }
    return front;
}

int FieldCensus::BusiestLaneWithout(int kind, int fewest, float sightX, float& nearest) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return 0;
    const Lanes taken = LanesWithKind(kind);
    int bestLane = 0;
    // Starting one below the minimum makes the strict comparison do two jobs: with fewest = 3 a
    // lane of 3 beats 2, and a later lane of 3 does not replace it.
    int bestCount = fewest - 1;
    for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane) {
        if (taken[lane]) continue;
        int count = 0;
        float laneNearest = 1e9f;
        for (auto& h : spawner->enemiesOnLane[lane]) {
            const Enemy* e = h.Get();
            if (e == nullptr || e->isDead) continue;
            const float x = e->transform().Position().x;
            if (x > sightX) continue;
            ++count;
            laneNearest = std::min(laneNearest, x);
        }
        if (count > bestCount) {
            bestCount = count;
            bestLane = lane;
            // Written only when a lane takes the lead, so the caller's value stays untouched when
            // the result is 0.
            nearest = laneNearest;
        }
    }
    return bestLane;
}

}  // namespace kivalor
