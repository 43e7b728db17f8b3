#pragma once
// The start screen (scene 0): the battlefield's scenery behind the title, which waits for a tap;
// then the menu with the day buttons, the options and information panels, and the exit window.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class StartScreenScene {
public:
    static constexpr int kBuildIndex = 0;

    static void Build(engine::Scene& scene);
    static void Register();
};

}  // namespace kivalor
