#pragma once
// A developer scene, off the campaign: the hatched dragons standing on the battlefield with a panel
// of buttons that plays one motion on all of them at once (idle, attack, run, hurt, dead), to look
// at their rigs side by side, and a button that starts and stops the celebration's confetti.
namespace engine {
class Scene;
}

namespace kivalor {

constexpr int kAnimationPanelScene = 96;
inline constexpr const char* kAnimationPanelSceneName = "Animation Panel";

void BuildAnimationPanelScene(engine::Scene& scene);
void RegisterAnimationPanelScene(int buildIndex);

}  // namespace kivalor
