#include "field/TopazAutoplay.h"

#include <algorithm>
#include <cmath>

#include "battle/EnemySpawner.h"
#include "combat/Enemy.h"
#include "engine/Transform.h"
#include "field/DefenderButton.h"
#include "field/Egg.h"
#include "field/FieldCensus.h"
#include "field/FieldGeometry.h"
#include "field/UIManager.h"

namespace kivalor {

bool TopazAutoplay::Choose(engine::Vec2& square, const std::function<bool(engine::Vec2)>& squareFree) {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return false;
    const auto hasTopaz = FieldCensus::LanesWithKind(Egg::Topaz);
    int bestLane = 0;
    int bestCount = kLongLine - 1;
    float bestNearest = 0;
    for (int lane = 1; lane < FieldGeometry::kLaneListCount; ++lane) {
        if (hasTopaz[lane]) continue;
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
    // As far back as two free squares allow, and a clear square short of the enemies.
    const int shortOfThem = std::min(kLastColumn, static_cast<int>(std::floor(bestNearest)) - 1);
    const float y = static_cast<float>(bestLane);
    for (int x = kFirstColumn; x <= shortOfThem; ++x) {
        const engine::Vec2 at{static_cast<float>(x), y};
        if (squareFree(at) && squareFree({at.x - 1, y})) {
            square = at;
            return true;
        }
    }
    return false;
}

bool TopazAutoplay::WorthWaitingFor() {
    const DefenderButton* button = UIManager::ButtonOfKind(Egg::Topaz);
    return button != nullptr && button->IsShown() && !button->isOnCoolDown;
}

}  // namespace kivalor
