/*
 * Drives each frame in a fixed order and replaces scenes. Step advances time and input, then runs
 * physics, pointer events, updates, sequences, animation, late updates and destroys; a scene asked
 * for meanwhile is loaded last. Both LoadSceneNow overloads end in SwapScene, which takes the old
 * scene down before building the new one.
 */
#include "engine/Engine.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NavInput.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}  // namespace

// Remembers the engine that was current so the destructor can put it back.
Engine::Engine(Bare) : previous(gCurrent) {
    gCurrent = this;
    Time::Reset();
    Input::Reset();
    NavInput::Reset();
}

Engine::Engine() : Engine(Bare{}) { InstallStandardSystems(*this); }

Engine::~Engine() {
    if (scene) {
        // Systems are told while the scene is still whole, and sequences stop before the objects
        // they may use are destroyed.
        for (auto& s : systems) s->SceneUnloading(*scene);
        runner.StopEverything();
        scene.reset();
    }
    Scene::SetCurrent(nullptr);
    // Cleared before the current engine is put back, so system destructors still find this one.
    systems.clear();
    if (gCurrent == this) gCurrent = previous;
}

Engine* Engine::Current() { return gCurrent; }

bool Engine::LoadSceneNow(int buildIndex) {
    if (!SceneManager::IsRegistered(buildIndex)) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not in the build");
        return false;
    }
    SwapScene(buildIndex, SceneManager::SceneName(buildIndex), nullptr);
    return true;
}

Scene& Engine::LoadSceneNow(int buildIndex, const std::string& name, const std::function<void(Scene&)>& builder) {
    SwapScene(buildIndex, name, builder);
    return *scene;
}

void Engine::SwapScene(int buildIndex, const std::string& name, const std::function<void(Scene&)>& builder) {
    if (scene) {
        for (auto& s : systems) s->SceneUnloading(*scene);
        runner.StopEverything();
        scene.reset();  // every component hears it is disabled and destroyed
    }
    Time::SceneLoaded();  // the time scale is 1 at every scene start
    scene = std::make_unique<Scene>(buildIndex, name);
    Scene::SetCurrent(scene.get());
    {
        Scene::BuildScope build(*scene);
        if (builder) {
            builder(*scene);
        } else {
            SceneManager::Build(buildIndex, *scene);
        }
    }
    for (auto& s : systems) s->SceneLoaded(*scene);
}

void Engine::Step(float realStep) {
    Time::BeginFrame(realStep);
    Input::BeginFrame();
    NavInput::Update(realStep);
    if (!scene) return;
    Scene& s = *scene;
    float gameStep = Time::DeltaTime();
    // At time scale 0 physics is skipped, but the rest of the frame still runs with a game step of
    // 0.
    if (gameStep > 0) {
        for (auto& sys : systems) sys->PhysicsStep(s, gameStep);
        runner.ResumeAfterPhysics();
    }
    for (auto& sys : systems) sys->PointerEvents(s);
    s.RunFirstFrames();
    s.RunUpdates();
    runner.ResumeFrame(gameStep, realStep);
    for (auto& sys : systems) sys->Animate(s, gameStep, realStep);
    s.RunFirstFrames();
    s.RunLateUpdates();
    s.ApplyDestroys();
    for (auto& sys : systems) sys->EndFrame(s);
    if (SceneManager::LoadPending()) {
        int index = SceneManager::PendingIndex();
        // Cleared before loading, so a request made while the new scene builds isn't lost. The
        // load destroys `s`, which mustn't be used after it.
        SceneManager::ClearPending();
        LoadSceneNow(index);
    }
}

void Engine::Run(int frames, float realStep) {
    for (int i = 0; i < frames; ++i) Step(realStep);
}

void Engine::Render() {
    overlay.Clear();
    if (scene && overlay.Visible()) scene->RunDebugOverlay(overlay);
    if (!scene) return;
    for (auto& sys : systems) sys->Render(*scene, overlay);
}

}  // namespace engine
