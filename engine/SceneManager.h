#pragma once
// The scenes of the build by index, each a name and a builder, and the loading of one in place of
// the current scene at the end of the frame.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int buildIndex, std::string name, Builder builder);
    // A scene for developers (a showcase, a test bench): it loads like any other but stays out of
    // the build's count, so the campaign's "last scene" is still the last campaign scene.
    static void RegisterDeveloperScene(int buildIndex, std::string name, Builder builder);
    static void ClearRegistry();
    static bool IsRegistered(int buildIndex);
    // Whether the scene was registered with RegisterDeveloperScene.
    static bool IsDeveloperScene(int buildIndex);
    // Number of scenes in the build: one past the highest index registered with Register.
    static int SceneCount();
    static std::string SceneName(int buildIndex);
    static int BuildIndexOf(std::string_view name);

    // Replaces the scene after the current frame (or at once before the first frame).
    // An index that is not registered is refused with a logged error.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);
    static int ActiveSceneIndex();
    static std::string ActiveSceneName();
    static bool LoadPending();
    static int PendingIndex();

    // Engine use.
    static void ClearPending();
    static void Build(int buildIndex, Scene& scene);
};

}  // namespace engine
