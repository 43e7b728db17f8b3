#pragma once
// The two scenes at the end of the build: the ending (scene 31, "Ending"), which leads to the closing
// screen, and the new-defender scene (scene 32, "NewDefender"), which leads to the day it was shown
// for (a caption stands in for a kind whose hatching is not made yet).
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class CutSceneScenes {
public:
    static constexpr int kEndingScene = 31;
    static constexpr int kNewDefenderScene = 32;

    static void BuildEnding(engine::Scene& scene);
    static void BuildNewDefender(engine::Scene& scene);
    static void Register();
};

}  // namespace kivalor
