#pragma once
// A developer scene with nothing but the battlefield's backdrop under the battle camera, cycling
// between day and night (see BackdropPreview), off the campaign.
namespace engine {
class Scene;
}

namespace kivalor {

// The build index it is registered at.
constexpr int kBackdropScene = 98;
inline constexpr const char* kBackdropSceneName = "Backdrop";

void BuildBackdropScene(engine::Scene& scene);
void RegisterBackdropScene(int buildIndex);

}  // namespace kivalor
