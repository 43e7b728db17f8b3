#pragma once
// The running engine: the current scene, the sequences, the systems, and the frame loop that
// calls them in order. One exists at a time; the program (or a test) owns it.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/DebugOverlay.h"
#include "engine/EngineSystem.h"
#include "engine/SequenceRunner.h"
#include "engine/Time.h"

namespace engine {

class Scene;

class Engine {
public:
    // With the standard systems (physics, pointer routing, animators, particles, audio players).
    Engine();
    struct Bare {};
    explicit Engine(Bare);  // no systems: for tests of the frame loop itself
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        systems.push_back(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    // Builds a registered scene now, replacing the current one (start-up and tests).
    bool LoadSceneNow(int buildIndex);
    // Builds an unregistered scene from a builder now (tests and tools).
    Scene& LoadSceneNow(int buildIndex, const std::string& name, const std::function<void(Scene&)>& builder);

    // One frame: real time advances by realStep, game time by realStep times the time scale.
    void Step(float realStep = Time::kFrameStep);
    void Run(int frames, float realStep = Time::kFrameStep);
    // Draws the current frame through the systems (the debug overlay is gathered first).
    void Render();

    Scene* ActiveScene() const { return scene.get(); }
    SequenceRunner& Runner() { return runner; }
    DebugOverlay& Overlay() { return overlay; }

private:
    void SwapScene(int buildIndex, const std::string& name, const std::function<void(Scene&)>& builder);

    SequenceRunner runner;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::unique_ptr<Scene> scene;
    DebugOverlay overlay;
    Engine* previous = nullptr;
};

// Adds the systems every game scene needs; defined next to the systems themselves.
void InstallStandardSystems(Engine& engine);

}  // namespace engine
