#pragma once
// The battlefield's scenery, drawn behind everything that plays on it: the sky with its drifting
// clouds, the far hills with the human kingdom's castle, the lawn of 9 x 5 squares with the army's
// tracks on the right and the path up to the queen's cave at the top-left, the grid's checkered
// overlay, and the night look (a darkening tint and the night's lights, driven by the rig
// "night_look" through its bool "night").
//
// Everything it draws sorts below 0 on the default sorting layer (sky -100 up to the fireflies at
// -50), so it stays behind the field's orders 10..63 and the interface.
#include "engine/Vec3.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace kivalor {

// Where the battlefield's camera rests: its 12 x 6.75 view spans x -0.5..11.5 and y 0..6.75.
inline constexpr engine::Vec3 kBattlefieldCameraAt{5.5f, 3.375f, -10};

// What a battle scene wires to its own objects.
struct BattlefieldBackdrop {
    // The checkered overlay of the squares: the grid controller's checkerBoard (hidden while a
    // tutorial or the crystal screen runs).
    engine::GameObject* checkerBoard = nullptr;
    // The night look with its animator (rig "night_look", bool "night", 3 s at speed 1): the night
    // transition drives it.
    engine::GameObject* nightLook = nullptr;
};

// Places the backdrop in the scene, under one object named "Backdrop".
BattlefieldBackdrop BuildBattlefieldBackdrop(engine::Scene& scene);

}  // namespace kivalor
