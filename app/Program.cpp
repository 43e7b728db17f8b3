#include "app/Program.h"

#include <cstdio>
#include <random>

#include "content/GameData.h"
#include "content/Scenes.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/FilePrefsStorage.h"
#include "engine/Log.h"
#include "engine/MemoryPrefsStorage.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/backend/headless/HeadlessAudioDevice.h"

#if defined(KIVALOR_HAS_WINDOW)
#include "engine/backend/glfw/OpenAlDevice.h"
#include "engine/backend/glfw/WindowLoop.h"
#endif
#if defined(__EMSCRIPTEN__)
#include "engine/WebPrefsStorage.h"
#endif

namespace kivalor {

const char* GameVersion();

namespace {
// A headless run with no frame count still ends: half an hour of play is far past any day.
constexpr long kDefaultHeadlessFrames = 30L * 60L * 60L;

// Headless runs keep their progress in memory unless a file is named; the window keeps it in the
// player's preferences file (the browser's storage on the web).
void InstallPreferences(const Options& options) {
    std::unique_ptr<engine::PrefsStorage> storage;
    if (!options.prefsPath.empty()) {
        storage = std::make_unique<engine::FilePrefsStorage>(options.prefsPath);
    } else if (options.headless) {
        storage = std::make_unique<engine::MemoryPrefsStorage>();
    } else {
#if defined(__EMSCRIPTEN__)
        storage = std::make_unique<engine::WebPrefsStorage>();
#else
        storage = std::make_unique<engine::FilePrefsStorage>(engine::FilePrefsStorage::DefaultPath());
#endif
    }
    engine::Prefs::SetStorage(std::move(storage));
}

void InstallPlatform(const Options& options) {
    engine::PlatformOverrides overrides;
    overrides.devEnvironment = options.dev;
    if (options.headless) {
        overrides.handheld = false;
        overrides.mobile = false;
    }
    engine::Platform::SetOverrides(overrides);
}
}  // namespace

int Program::Run(const Options& options) {
    InstallPreferences(options);
    InstallPlatform(options);
    std::uint64_t seed = options.seedGiven ? options.seed : std::random_device{}();
    engine::Random::Seed(seed);
    GameData::LoadAll();  // problems are logged; --check-data turns them into a failure
    RegisterScenes();
    if (!engine::SceneManager::IsRegistered(options.scene)) {
        std::fprintf(stderr, "kivalor: scene %d is not in the build (scenes 0 to %d)\n", options.scene,
                     engine::SceneManager::SceneCount() - 1);
        return 2;
    }
#if defined(KIVALOR_HAS_WINDOW)
    if (!options.headless) return RunWindowed(options);
#else
    if (!options.headless) engine::Log::Info("this build has no window; running headless");
#endif
    return RunHeadless(options);
}

int Program::RunHeadless(const Options& options) {
    engine::Engine engine;
    if (auto* audio = engine.GetSystem<engine::AudioSystem>()) {
        audio->SetDevice(std::make_unique<engine::HeadlessAudioDevice>());
    }
    if (!engine.LoadSceneNow(options.scene)) return 1;
    long frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
    for (long f = 0; f < frames; ++f) engine.Step(engine::Time::kFrameStep);
    std::printf("kivalor: ran scene %d for %ld frames (%.1f game seconds)\n", options.scene, frames,
                engine::Time::GameTime());
    return 0;
}

int Program::RunWindowed(const Options& options) {
#if defined(KIVALOR_HAS_WINDOW)
    engine::WindowOptions window;
    if (!options.windowSize.empty()) {
        std::string error = window.ParseSize(options.windowSize);
        if (!error.empty()) {
            std::fprintf(stderr, "kivalor: %s\n", error.c_str());
            return 2;
        }
    }
    window.fullscreen = options.fullscreen;
    window.framesToRun = static_cast<int>(options.frames);
    window.screenshotPath = options.screenshotPath;
    window.testInputEcho = options.testInputEcho;
    engine::Engine engine;
    if (auto* audio = engine.GetSystem<engine::AudioSystem>()) {
        audio->SetDevice(std::make_unique<engine::OpenAlDevice>());
    }
    if (!engine.LoadSceneNow(options.scene)) return 1;
    return engine::RunWindow(engine, window);
#else
    (void)options;
    return 1;
#endif
}

}  // namespace kivalor
