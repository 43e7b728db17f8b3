#pragma once
// The start screen's panels: options (volumes, enemy life bars, language, fullscreen), information
// (credits and the links that are set), and the exit window a desktop's Escape opens.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace kivalor {

class StartScreenControls;

class StartScreenPanels {
public:
    static void BuildOptions(engine::Scene& scene, engine::GameObject& menu, StartScreenControls& controls);
    static void BuildInfo(engine::Scene& scene, engine::GameObject& menu, StartScreenControls& controls);
    static void BuildExitWindow(engine::Scene& scene, engine::GameObject& canvas, StartScreenControls& controls);
};

}  // namespace kivalor
