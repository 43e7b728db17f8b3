#include "app/Program.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/HeadlessBench.h"
#include "app/HeadlessRun.h"
#include "app/ScriptedPlay.h"
#include "app/StateReport.h"
#include "content/GameData.h"
#include "content/Scenes.h"
#include "engine/AudioSystem.h"
#include "engine/DataFiles.h"
#include "engine/Engine.h"
#include "engine/FilePrefsStorage.h"
#include "engine/Log.h"
#include "engine/MemoryPrefsStorage.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"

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

}  // namespace

void Program::InstallPlatform(const Options& options, bool handheld) {
    engine::PlatformOverrides overrides;
    overrides.devEnvironment = options.dev;
    if (options.headless || handheld) {
        overrides.handheld = handheld;
        overrides.mobile = false;
    }
    engine::Platform::SetOverrides(overrides);
}

int Program::CheckData() {
    engine::Log::SetQuiet(true);  // the problems are printed once, below
    std::vector<std::string> problems = GameData::LoadAll();
    engine::Log::SetQuiet(false);
    for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "kivalor: the data check found %zu problem%s\n", problems.size(),
                     problems.size() == 1 ? "" : "s");
        return 1;
    }
    std::printf("kivalor: every data file under %s loads\n", engine::DataFiles::Root().c_str());
    return 0;
}

int Program::Run(const Options& options) {
    if (options.checkData) return CheckData();
    InstallPreferences(options);
    InstallPlatform(options, false);
    std::uint64_t seed = options.seedGiven ? options.seed : std::random_device{}();
    engine::Random::Seed(seed);
    GameData::LoadAll();  // problems are logged; --check-data turns them into a failure
    if (options.bench) return HeadlessBench::Run(options);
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
    return HeadlessRun(options).Run();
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
    ScriptedPlay play(options);
    std::string error;
    if (!play.Load(error)) {
        std::fprintf(stderr, "kivalor: %s\n", error.c_str());
        return HeadlessRun::kBadInput;
    }
    engine::Engine engine;
    if (auto* audio = engine.GetSystem<engine::AudioSystem>()) {
        audio->SetDevice(std::make_unique<engine::OpenAlDevice>());
    }
    play.Attach(engine);
    if (play.UsesTouch()) InstallPlatform(options, true);
    if (options.autoplay || !options.inputPath.empty()) window.beforeFrame = [&play] { play.BeforeFrame(); };
    // A watched run can leave the same trace and state dump as a headless one (desktop: the web
    // page's loop never returns here).
    if (!options.tracePath.empty() && !engine::Trace::Open(options.tracePath)) {
        std::fprintf(stderr, "kivalor: can't write the trace file '%s'\n", options.tracePath.c_str());
        return HeadlessRun::kBadInput;
    }
    if (!engine.LoadSceneNow(options.scene)) {
        engine::Trace::Close();
        return 1;
    }
    int code = engine::RunWindow(engine, window);
    if (!options.statePath.empty() && !StateReport::Write(options.statePath) && code == 0)
        code = HeadlessRun::kBadInput;
    engine::Trace::Close();
    return code;
#else
    (void)options;
    return 1;
#endif
}

}  // namespace kivalor
