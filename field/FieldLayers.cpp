#include "field/FieldLayers.h"

#include "engine/Physics.h"

namespace kivalor {

void FieldLayers::Install() {
    using engine::Physics;
    Physics::SetLayerName(kDefenderSquare, kDefenderSquareName);
    Physics::SetLayerName(kDefenderBody, kDefenderBodyName);
    Physics::SetLayerName(kDragonShot, kDragonShotName);
    Physics::SetLayerName(kGrid, kGridName);
    Physics::SetLayerName(kEnemy, kEnemyName);
    Physics::SetLayerName(kEnemyShot, kEnemyShotName);
    Physics::SetLayerName(kCarriedEmerald, kCarriedEmeraldName);
    for (int layer = 0; layer < Physics::kLayerCount; ++layer) Physics::SetLayerCollision(kGrid, layer, false);
    for (int own : {kDefenderSquare, kDefenderBody, kDragonShot}) Physics::SetLayerCollision(kDragonShot, own, false);
    // What stands on the squares never needs to meet itself.
    Physics::SetLayerCollision(kDefenderSquare, kDefenderSquare, false);
    Physics::SetLayerCollision(kEnemy, kEnemy, false);
    // The dragons' bodies are only asked for by the spells.
    for (int layer = 0; layer < Physics::kLayerCount; ++layer) Physics::SetLayerCollision(kDefenderBody, layer, false);
    for (int layer = 0; layer < Physics::kLayerCount; ++layer) {
        Physics::SetLayerCollision(kEnemyShot, layer, layer == kDefenderSquare || layer == kCarriedEmerald);
        if (layer != kEnemyShot) Physics::SetLayerCollision(kCarriedEmerald, layer, false);
    }
}

std::uint32_t FieldLayers::OutsideField() {
    // The Emerald the mascot carries meets arrows only: the flames it breathes start inside its hit
    // box and would stick there, never reaching the soldiers below.
    return ~((1u << kDefenderSquare) | (1u << kDefenderBody) | (1u << kDragonShot) | (1u << kGrid) |
             (1u << kCarriedEmerald));
}

}  // namespace kivalor
