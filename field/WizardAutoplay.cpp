/*
 * Answers the built-in player's questions about wizards from the live scene, the spawner's list
 * and the grid's lane lists, and keeps no state of its own. Searches that return a square or point
 * write it only on success, so callers must check the result first. Spread rates squares with
 * Crowd, and BehindTheSpike weighs the Rubies already facing a wizard before it looks for a
 * square. PickUpCrystal is the one that acts, by sending a tap.
 */
#include "field/WizardAutoplay.h"

#include <algorithm>
#include <cmath>

#include "battle/EnemySpawner.h"
#include "enemies/Enemy_Wizard.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/Egg.h"
#include "field/EggBehavior.h"
#include "field/FieldAutoplay.h"
#include "field/FieldGeometry.h"
#include "field/GridController.h"
#include "progression/CrystalObject.h"

namespace kivalor {

namespace {
bool WizardInSight() {
    EnemySpawner* spawner = EnemySpawner::instance.Get();
    if (spawner == nullptr) return false;
    for (const auto& h : spawner->enemiesOnScene) {
        const Enemy* e = h.Get();
        if (e != nullptr && !e->isDead && dynamic_cast<const Enemy_Wizard*>(e) != nullptr &&
            e->transform().Position().x < WizardAutoplay::kSightX)
            return true;
    }
    return false;
}
}  // namespace

// Neither distance nor teleport is checked here, unlike in the searches that need a wizard within
// reach.
bool WizardAutoplay::AnyAlive() {
    for (const Enemy_Wizard* w : engine::Scene::Current()->FindObjectsOfType<Enemy_Wizard>()) {
        if (!w->isDead && !w->gameObject().IsDestroyed()) return true;
    }
    return false;
}

// The first match in scene order is taken, not the nearest. The height comes from the wizard's
// lane number, so the point lies on the lane's centre line.
bool WizardAutoplay::Unshielded(engine::Vec2& out) {
    for (const Enemy_Wizard* w : engine::Scene::Current()->FindObjectsOfType<Enemy_Wizard>()) {
        const engine::Vec3 at = w->transform().Position();
        if (w->isDead || w->isOnTeleport || w->ShieldIsUp() || at.x >= kSightX) continue;
        out = {at.x, static_cast<float>(w->myLane)};
        return true;
    }
    return false;
}

// Both tests are needed: an enemy of another kind gives false even if its shield is up.
bool WizardAutoplay::Shielded(const Enemy& e) {
    return dynamic_cast<const Enemy_Wizard*>(&e) != nullptr && e.ShieldIsUp();
}

bool WizardAutoplay::LaneFrozen(int lane) {
    GridController* grid = GridController::instance.Get();
    if (grid == nullptr || !FieldGeometry::IsLane(lane)) return false;
    // Stays false when the lane holds no dragon but plants, so an empty lane isn't reported as
    // frozen.
    bool any = false;
    for (const auto& h : grid->DefenderLane[static_cast<std::size_t>(lane)]) {
        const Defender* d = h.Get();
        // Plants are left out, since an unfrozen one would otherwise make the lane look defended.
        if (d == nullptr || d->myDefenderType == Egg::Plant) continue;
        if (!d->isFrozen) return false;
        any = true;
    }
    return any;
}

bool WizardAutoplay::BehindTheSpike(const std::function<bool(engine::Vec2)>& squareFree, engine::Vec2& out) {
    GridController* grid = GridController::instance.Get();
    if (grid == nullptr) return false;
    for (const Enemy_Wizard* w : engine::Scene::Current()->FindObjectsOfType<Enemy_Wizard>()) {
        const engine::Vec3 at = w->transform().Position();
        if (w->isDead || w->isOnTeleport || w->type != Enemy_Wizard::WizardType::Blue || !w->ShieldIsUp() ||
            at.x >= kSightX || !FieldGeometry::IsLane(w->myLane))
            continue;
        // Rubies still in the egg are counted with the unfrozen ones, so that repeated calls don't
        // send more than are wanted while the first are on their way.
        int shooting = 0;
        for (const auto& h : grid->DefenderLane[static_cast<std::size_t>(w->myLane)]) {
            const Defender* d = h.Get();
            if (d != nullptr && d->myDefenderType == Egg::Ruby && !d->isFrozen && d->transform().Position().x < at.x)
                ++shooting;
        }
        for (const EggBehavior* e : engine::Scene::Current()->FindObjectsOfType<EggBehavior>()) {
            const engine::Vec3 egg = e->transform().Position();
            if (e->templateKind == Egg::Ruby && FieldGeometry::Lane(egg.y) == w->myLane && egg.x < at.x) ++shooting;
        }
        if (shooting >= kRubiesBehindTheSpike) continue;
        // Starts at the column nearest the wizard and walks left. At 6.2 it begins with 5, at 6.6
        // with 6, and far to the right the cap of 8 applies.
        for (int x = std::min(kLastSpikeColumn, static_cast<int>(std::floor(at.x - 0.5f))); x >= kFirstSpikeColumn;
             --x) {
            const engine::Vec2 square{static_cast<float>(x), static_cast<float>(w->myLane)};
            if (squareFree(square)) {
                out = square;
                return true;
            }
        }
    }
    return false;
}

bool WizardAutoplay::PickUpCrystal() {
    for (CrystalObject* crystal : engine::Scene::Current()->FindObjectsOfType<CrystalObject>()) {
        // Once it has risen to its full size, where it will stay.
        const engine::Transform* root = &crystal->transform().Root();
        // A crystal still rising is passed over and can be taken on a later call. Each call taps
        // one at most.
        if (crystal->picked || root->LocalScale().x < 1) continue;
        FieldAutoplay::Tap(crystal->transform().Position().XY(), "tap crystal");
        return true;
    }
    return false;
}

// Plants and frozen dragons are counted as well. A dragon that is both a neighbour and on the lane
// counts once.
int WizardAutoplay::Crowd(engine::Vec2 square) {
    GridController* grid = GridController::instance.Get();
    if (grid == nullptr) return 0;
    int n = 0;
    for (const auto& lane : grid->DefenderLane) {
        for (const auto& h : lane) {
            const Defender* d = h.Get();
            if (d == nullptr) continue;
            const engine::Vec3 at = d->transform().Position();
            const float dx = std::fabs(at.x - square.x);
            // The limits of 1.5 and 0.5 lie halfway between squares, so a dragon slightly off its
            // centre is still placed rightly.
            const float dy = std::fabs(at.y - square.y);
            // Its neighbours, and the whole lane (one spike runs along it).
            if ((dx < 1.5f && dy < 1.5f) || dy < 0.5f) ++n;
        }
    }
    return n;
}

bool WizardAutoplay::Spread(int lane, int firstColumn, int lastColumn,
                            const std::function<bool(engine::Vec2)>& squareFree, engine::Vec2& out) {
    if (!WizardInSight()) return false;
    int best = -1;
    for (int x = firstColumn; x <= lastColumn; ++x) {
        const engine::Vec2 square{static_cast<float>(x), static_cast<float>(lane)};
        if (!squareFree(square)) continue;
        const int crowd = Crowd(square);
        // The strict comparison keeps the leftmost square on a tie: crowds of 3, 1 and 1 on
        // columns 3, 4 and 5 give column 4. A best below 0 means no free square has been met yet.
        if (best < 0 || crowd < best) {
            best = crowd;
            out = square;
        }
    }
    return best >= 0;
}

}  // namespace kivalor
