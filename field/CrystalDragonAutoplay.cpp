#include "field/CrystalDragonAutoplay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/EnemySpawner.h"
#include "combat/Enemy.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/Egg.h"
#include "field/EggBehavior.h"
#include "field/FieldGeometry.h"

namespace kivalor {

namespace {
// A Crystal dragon on the lane, hatched or still in its egg.
std::array<bool, FieldGeometry::kLaneListCount> LanesWithCrystal() {
    std::array<bool, FieldGeometry::kLaneListCount> has{};
    engine::Scene* scene = engine::Scene::Current();
    for (Defender* d : scene->FindObjectsOfType<Defender>()) {
        const int lane = FieldGeometry::Lane(d->transform().Position().y);
        if (!d->gameObject().IsDestroyed() && d->myDefenderType == Egg::Crystal && FieldGeometry::IsLane(lane))
            has[lane] = true;
    }
    for (EggBehavior* e : scene->FindObjectsOfType<EggBehavior>()) {
        const int lane = FieldGeometry::Lane(e->transform().Position().y);
        if (e->templateKind == Egg::Crystal && FieldGeometry::IsLane(lane)) has[lane] = true;
    }
    return has;
}

// The x of the lane's front dragon or plant (0 when none stands there).
float FrontDefender(int lane) {
    float front = 0;
    for (Defender* d : engine::Scene::Current()->FindObjectsOfType<Defender>()) {
        if (!d->gameObject().IsDestroyed() && FieldGeometry::Lane(d->transform().Position().y) == lane)
            front = std::max(front, d->transform().Position().x);
    }
    return front;
}
}  // namespace

bool CrystalDragonAutoplay::Choose(engine::Vec2& square, const std::function<bool(engine::Vec2)>& squareFree) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return false;
    const auto hasCrystal = LanesWithCrystal();
    int bestLane = 0;
    int bestCount = kCrowd - 1;
    float bestNearest = 0;
    for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane) {
        if (hasCrystal[lane]) continue;
        int count = 0;
        float nearest = 1e9f;
        for (auto& h : spawner->enemiesOnLane[lane]) {
            const Enemy* e = h.Get();
            if (e == nullptr || e->isDead) continue;
            const float x = e->transform().Position().x;
            if (x > kSightX) continue;
            ++count;
            nearest = std::min(nearest, x);
        }
        if (count > bestCount) {
            bestCount = count;
            bestLane = lane;
            bestNearest = nearest;
        }
    }
    if (bestLane == 0) return false;
    // One square ahead of the front dragon, and at least one clear square short of the soldiers.
    const int ahead = static_cast<int>(std::lround(FrontDefender(bestLane))) + 1;
    const int shortOfThem = static_cast<int>(std::floor(bestNearest)) - 1;
    for (int x = std::min({std::max(ahead, kFirstColumn), shortOfThem, kLastColumn}); x >= kFirstColumn - 1; --x) {
        const engine::Vec2 at{static_cast<float>(x), static_cast<float>(bestLane)};
        if (squareFree(at)) {
            square = at;
            return true;
        }
    }
    return false;
}

}  // namespace kivalor
