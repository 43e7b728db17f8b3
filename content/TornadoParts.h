#pragma once
// The Tornado's own pieces on its template: the gust its wings beat (each bout blows a copy of it;
// the red crystal's hotter gust rides inside it), its stamina bar, the wind's hum and the snap its
// bite leaves on what it bit.
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace kivalor {

class Defender_Tornado;

class TornadoParts {
public:
    // Adds the gust, the red gust, the stamina bar, the wind's player and the bite's snap to a
    // Tornado's root and hands them to its component.
    static void Build(engine::GameObject& root, Defender_Tornado& tornado);
    static engine::Prefab BiteSnap();
};

}  // namespace kivalor
