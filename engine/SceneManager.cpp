/*
 * Keeps a table of scenes by build index and remembers at most one requested change of scene.
 * LoadScene only records the index in gPending; the engine reads it through PendingIndex, resets
 * it with ClearPending and has Build fill a scene that it supplies.
 */
#include "engine/SceneManager.h"

#include <map>
#include <utility>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
    bool developer = false;
};
std::map<int, Entry>& Registry() {
    // Made on first use, so registration works even from static initializers in other source
    // files.
    static std::map<int, Entry> registry;
    return registry;
}
int gPending = -1;
}  // namespace

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // Registering an index again replaces its entry.
    Registry()[buildIndex] = Entry{std::move(name), std::move(builder), false};
}

void SceneManager::RegisterDeveloperScene(int buildIndex, std::string name, Builder builder) {
    Registry()[buildIndex] = Entry{std::move(name), std::move(builder), true};
}

void SceneManager::ClearRegistry() {
    Registry().clear();
    gPending = -1;
}

bool SceneManager::IsRegistered(int buildIndex) { return Registry().count(buildIndex) != 0; }

bool SceneManager::IsDeveloperScene(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it != Registry().end() && it->second.developer;
}

int SceneManager::SceneCount() {
    // The map is sorted by index, so the first ordinary scene from the back is the highest. With
    // 0, 1 and 4 registered and a developer scene at 9, the count is 5: gaps count too.
    for (auto it = Registry().rbegin(); it != Registry().rend(); ++it) {
        if (!it->second.developer) return it->first + 1;
    }
    return 0;
}

std::string SceneManager::SceneName(int buildIndex) {
    auto it = Registry().find(buildIndex);
    return it != Registry().end() ? it->second.name : std::string();
}

int SceneManager::BuildIndexOf(std::string_view name) {
    // When names repeat, the lowest index wins.
    for (auto& [index, entry] : Registry()) {
        if (entry.name == name) return index;
    }
    return -1;
}

bool SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not in the build; staying here");
        return false;
    }
    // A later request before the change replaces this one.
    gPending = buildIndex;
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("no scene is named '" + std::string(name) + "'");
        return false;
    }
    return LoadScene(index);
}

int SceneManager::ActiveSceneIndex() {
    Scene* s = Scene::Current();
    return s != nullptr ? s->BuildIndex() : -1;
}

std::string SceneManager::ActiveSceneName() {
    Scene* s = Scene::Current();
    return s != nullptr ? s->Name() : std::string();
}

bool SceneManager::LoadPending() { return gPending >= 0; }

int SceneManager::PendingIndex() { return gPending; }

void SceneManager::ClearPending() { gPending = -1; }

void SceneManager::Build(int buildIndex, Scene& scene) {
    auto it = Registry().find(buildIndex);
    // Calling an empty std::function would throw, so a scene without a builder is left as it is.
    if (it != Registry().end() && it->second.builder) it->second.builder(scene);
}

}  // namespace engine
