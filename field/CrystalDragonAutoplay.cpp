#include "field/CrystalDragonAutoplay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/EnemySpawner.h"
#include "combat/Enemy.h"
#include "engine/Transform.h"
#include "field/Egg.h"
#include "field/FieldCensus.h"
#include "field/FieldGeometry.h"

namespace kivalor {

bool CrystalDragonAutoplay::Choose(engine::Vec2& square, const std::function<bool(engine::Vec2)>& squareFree) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return false;
    const auto hasCrystal = FieldCensus::LanesWithKind(Egg::Crystal);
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
    const int ahead = static_cast<int>(std::lround(FieldCensus::FrontDefender(bestLane))) + 1;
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
