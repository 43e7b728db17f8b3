/*
 * Answers the built-in player's questions about the boss from the live boss, grid, spawner and
 * scene. It keeps no state, so an answer holds only for the moment it is asked.
 */
#include "field/BossAutoplay.h"

#include <cmath>

#include "battle/EnemySpawner.h"
#include "combat/Boss.h"
#include "combat/BossFloorFire.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"

namespace kivalor {

namespace {
// The square of a mark or an egg's reservation: whole columns and lanes.
engine::Vec2 SquareOf(engine::Vec3 at) { return {std::nearbyint(at.x), std::nearbyint(at.y)}; }
constexpr float kFloorHalfWidth = 3.8f;  // the burning floor, each way from its middle
constexpr float kEmeraldAimX = 5;
}  // namespace

// Counts standing dragons and reserved squares together: one dragon and one egg on its way make 2,
// which reaches kMostOnLane, so a further one would crowd the lane. The lane is checked before it
// indexes DefenderLane.
bool BossAutoplay::Crowds(engine::Vec2 square) {
    const Boss* boss = Boss::instance.Get();
    GridController* grid = GridController::instance.Get();
    const int lane = FieldGeometry::Lane(square.y);
    if (boss == nullptr || boss->isDead || grid == nullptr || lane < 1 || lane > Boss::kTopLane) return false;
    int dragons = 0;
    for (const auto& d : grid->DefenderLane[static_cast<std::size_t>(lane)]) dragons += d ? 1 : 0;
    // Eggs on their way hold their squares until their dragons are out; the back column is the plants'.
    for (const engine::Vec3& r : GridController::occupiedGridSpace) {
        if (FieldGeometry::Lane(r.y) == lane && r.x > 1 && r.z == FieldGeometry::kSquareZ) ++dragons;
    }
    return dragons >= kMostOnLane;
}

bool BossAutoplay::Dangerous(engine::Vec2 square) {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr || !Boss::instance) return false;
    for (const engine::GameObject* mark : scene->FindObjectsWithTag(Boss::kTargetTag)) {
        // The mark is rounded to its square, so one at (4.2, 2.9) matches (4, 3); the square
        // passed in must be in whole numbers.
        if (SquareOf(mark->transform().Position()) == square) return true;
    }
    for (const BossFloorFire* fire : scene->FindObjectsOfType<BossFloorFire>()) {
        const engine::Vec3 at = fire->transform().Position();
        // With its middle at x = 5 the floor reaches from 1.2 to 8.8, so columns 2 to 8 of its
        // lane are dangerous.
        if (fire->colliderObj && std::nearbyint(at.y) == square.y && std::fabs(square.x - at.x) <= kFloorHalfWidth)
            return true;
    }
    return false;
}

bool BossAutoplay::Today() {
    const Boss* boss = Boss::instance.Get();
    return boss != nullptr && !boss->isDead;
}

bool BossAutoplay::PlantsFirst(int plants) {
    const Boss* boss = Boss::instance.Get();
    const EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (boss == nullptr || boss->isDead || spawner == nullptr || plants >= kPlantsFirst) return false;
    for (const auto& lane : spawner->enemiesOnLane) {
        for (const auto& enemy : lane) {
            // The boss may itself be listed on a lane and must not count as company; any other
            // live entry ends the plants' priority.
            if (enemy && enemy.Get() != boss) return false;
        }
    }
    return true;
}

// Only the lane follows the boss; the column is fixed. On false, out is left as it was.
bool BossAutoplay::EmeraldTarget(engine::Vec2& out) {
    const Boss* boss = Boss::instance.Get();
    if (boss == nullptr || boss->isDead || boss->removedFromSpawner || boss->transform().Position().x > kSightX)
        return false;
    out = {kEmeraldAimX, static_cast<float>(boss->Lane())};
    return true;
}

}  // namespace kivalor
