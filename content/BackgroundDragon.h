#pragma once
// The steam machine seen far off on the hills of the last day, the object "BGDragon": still, its head
// down and its eye dark, until its animator is switched on (by the day's script, or the boss day's
// announcement for a player who skips the talk); then it wakes, and stamps and puffs steam.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace kivalor {

class BackgroundDragon {
public:
    static constexpr const char* kName = "BGDragon";
    static constexpr const char* kRig = "bg_dragon";

    static engine::GameObject& Build(engine::Scene& scene);
};

}  // namespace kivalor
