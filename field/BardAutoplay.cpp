/*
 * Looks through the scene's singing bards for one whose lane lacks the wanted dragon, and gives a
 * square there. Both searches take the first bard that yields a square, and squareFree decides
 * which squares may be used.
 */
#include "field/BardAutoplay.h"

#include "enemies/Enemy_Bard.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/Egg.h"
#include "field/FieldCensus.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "field/TopazAutoplay.h"

namespace kivalor {

namespace {
// Without a grid no lane counts as guarded.
bool RubyOn(int lane) {
    GridController* grid = GridController::instance.Get();
    if (grid == nullptr) return false;
    for (auto& d : grid->DefenderLane[static_cast<std::size_t>(lane)]) {
        if (d && d->myDefenderType == Egg::Ruby) return true;
    }
    return false;
}
}  // namespace

bool BardAutoplay::Where(const std::function<bool(engine::Vec2)>& squareFree, engine::Vec2& out) {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return false;
    for (Enemy_Bard* bard : scene->FindObjectsOfType<Enemy_Bard>()) {
        if (!bard->isSinging || bard->isDead || RubyOn(bard->myLane)) continue;
        // The square furthest forward, so the fireballs reach the edge sooner.
        for (int x = kLastColumn; x >= kFirstColumn; --x) {
            const engine::Vec2 square{static_cast<float>(x), static_cast<float>(bard->myLane)};
            if (squareFree(square)) {
                out = square;
                return true;
            }
        }
    }
    return false;
}

bool BardAutoplay::TopazWhere(const std::function<bool(engine::Vec2)>& squareFree, engine::Vec2& out) {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return false;
    const FieldCensus::Lanes topazes = FieldCensus::LanesWithKind(Egg::Topaz);
    for (Enemy_Bard* bard : scene->FindObjectsOfType<Enemy_Bard>()) {
        // IsLane has to come before topazes is indexed by the lane.
        if (!bard->isSinging || bard->isDead || !FieldGeometry::IsLane(bard->myLane) || topazes[bard->myLane]) continue;
        if (TopazAutoplay::OnLane(bard->myLane, FieldCensus::NearestEnemy(bard->myLane), squareFree, out)) return true;
    }
    return false;
}

}  // namespace kivalor
