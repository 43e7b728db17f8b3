#pragma once
// The physics layers of the player's side of the field: what takes a square (a dragon's square
// collider, a plant, a stone egg, the red marker of a reservation), the dragons' bodies that spells
// look for, the dragons' shots, which meet soldiers, their shields and the field's edges but never a
// dragon, a plant or another shot, and the grid's own collider, which only the pointer uses: it
// meets nothing, and the dragons' and plants' effects pass through it to the soldiers. The soldiers
// have a layer of their own, which never meets itself: nothing a soldier does depends on touching
// another, and a crowd of them would otherwise meet each other in every pair. The archers' arrows
// meet only what stands on the squares and the Emerald the mascot carries over the field.
#include <cstdint>

namespace kivalor {

class FieldLayers {
public:
    static constexpr int kDefenderSquare = 20;
    static constexpr int kDefenderBody = 21;
    static constexpr int kDragonShot = 22;
    static constexpr int kGrid = 23;
    static constexpr int kEnemy = 24;
    static constexpr int kEnemyShot = 25;
    static constexpr int kCarriedEmerald = 26;
    static constexpr const char* kDefenderSquareName = "Defender Square";
    static constexpr const char* kDefenderBodyName = "Defender Body";
    static constexpr const char* kDragonShotName = "Dragon Shot";
    static constexpr const char* kGridName = "Field Grid";
    static constexpr const char* kEnemyName = "Enemy";
    static constexpr const char* kEnemyShotName = "Enemy Shot";
    static constexpr const char* kCarriedEmeraldName = "Carried Emerald";

    // Names the layers and sets which of them meet; safe to call again.
    static void Install();
    // Every layer but the field's own and the carried Emerald: what the plant's poison, the lava
    // ball's burst and the mascot's flames may touch.
    static std::uint32_t OutsideField();
};

}  // namespace kivalor
