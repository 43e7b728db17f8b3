/*
 * Carries an egg from being laid to hatching. OnCreate gives it a place and kind from its
 * template, Lay may replace both, and the animation's events then drive the sounds and the spawn.
 */
#include "field/EggBehavior.h"

#include "audio/SoundBoard.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SortingGroup.h"
#include "engine/Transform.h"
#include "field/DragonRigs.h"
#include "field/Egg.h"
#include "field/FieldGeometry.h"

namespace kivalor {

void EggBehavior::OnCreate() {
    laidAt = transform().Position();
    kind = templateKind;
    // Drawn on its row like the dragon it holds.
    if (auto* group = GetComponent<engine::SortingGroup>())
        group->sortingOrder = FieldGeometry::DefenderOrder(laidAt.y);
}

// Must come after OnCreate, which would otherwise overwrite both values with the template's.
void EggBehavior::Lay(engine::Vec3 position, int eggKind) {
    laidAt = position;
    kind = eggKind;
}

void EggBehavior::OnAnimationEvent(std::string_view eventName) {
    if (eventName == DragonEggRig::kPlayJump)
        PlayJump();
    else if (eventName == DragonEggRig::kPlayBreak)
        PlayBreak();
    else if (eventName == DragonEggRig::kSpawnDefender)
        SpawnDefender();
}

void EggBehavior::PlayJump() {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->eggJump, 0, 1);
}

void EggBehavior::PlayBreak() {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->eggBreak, 0, 1);
}

void EggBehavior::SpawnDefender() {
    // The shell outlives the hatching by kShellRemovalDelay, so a repeated event can still arrive
    // here.
    if (hatched) return;  // one dragon per egg
    hatched = true;
    engine::Vec3 at = laidAt;
    // A Topaz's egg lies midway between its squares: laid at x 3.5, it puts the dragon at x 4.
    if (kind == Egg::Topaz) at.x += 0.5f;  // the right-hand one of the Topaz's two squares
    if (engine::ParticleSystem* burst = explosionParticles.Get()) burst->Play();
    if (defenderPrefab.Valid()) gameObject().GetScene().Instantiate(defenderPrefab, at);
    gameObject().GetScene().Destroy(gameObject(), kShellRemovalDelay);
}

}  // namespace kivalor
