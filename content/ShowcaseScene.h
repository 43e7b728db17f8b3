#pragma once
// A scene that shows what the engine can draw, for looking at the window and the web page before
// the game's own scenes exist, and for the window and browser tests: a small dragon rig, each
// material effect side by side, a lightning bolt, a burst of sparks, and a #00ff00 test square
// whose 1 × 1 unit box is centred at kGreenSquareCentre (the camera shows -6..6 × -3.375..3.375).
#include "engine/Vec2.h"

namespace engine {
class Scene;
}

namespace kivalor {

inline constexpr const char* kShowcaseSceneName = "Showcase";
inline constexpr engine::Vec2 kGreenSquareCentre{-4.5f, -2.25f};

void BuildShowcaseScene(engine::Scene& scene);
// Puts the showcase in the build at that index, under the name "Showcase".
void RegisterShowcaseScene(int buildIndex);

}  // namespace kivalor
