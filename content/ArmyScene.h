#pragma once
// A developer scene that shows the army on the battlefield, off the campaign: each rank of foot
// soldier marching on its own lane with its life bar shown, a paladin smashing the ground in front
// of a stand-in dragon, a soldier cheering — to look at the enemies' art and rigs in the window.
namespace engine {
class Scene;
}

namespace kivalor {

constexpr int kArmyScene = 97;
inline constexpr const char* kArmySceneName = "Army";

void BuildArmyScene(engine::Scene& scene);
void RegisterArmyScene(int buildIndex);

}  // namespace kivalor
