#pragma once
// A small scene that shows the engine at work until the game's own scenes are in the build:
// a few walkers crossing the field on their lanes and a clock that counts game seconds.
namespace engine {
class Scene;
}

namespace kivalor {

void BuildDemoScene(engine::Scene& scene);

}  // namespace kivalor
