#include "app/Program.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/HeadlessBench.h"
#include "app/HeadlessRun.h"
#include "app/ScriptedPlay.h"
#include "app/StateReport.h"
#include "content/GameData.h"
#include "content/Scenes.h"
#include "engine/Assets.h"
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
#include "field/AutoplaySkill.h"

#if defined(KIVALOR_HAS_WINDOW)
#include "engine/backend/glfw/OpenAlDevice.h"
#include "engine/backend/glfw/WindowLoop.h"
#endif
#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>

#include "engine/WebPrefsStorage.h"
#endif

namespace kivalor {

const char* GameVersion();

namespace {
// A developer scene keeps what it stores apart from the player's progress and options: in a file
// beside theirs, or under another item of the browser's storage.
#if defined(__EMSCRIPTEN__)
constexpr const char* kDeveloperStorageKey = "kivalor.developer-prefs";
#else
constexpr const char* kDeveloperPrefsFile = "developer-prefs.toml";
#endif

// Headless runs keep their progress in memory unless a file is named; the window keeps it in the
// player's preferences file (the browser's storage on the web).
void InstallPreferences(const Options& options, bool developerScene) {
    std::unique_ptr<engine::PrefsStorage> storage;
    if (!options.prefsPath.empty()) {
        storage = std::make_unique<engine::FilePrefsStorage>(options.prefsPath);
    } else if (options.headless) {
        storage = std::make_unique<engine::MemoryPrefsStorage>();
    } else {
#if defined(__EMSCRIPTEN__)
        storage = std::make_unique<engine::WebPrefsStorage>(developerScene ? kDeveloperStorageKey
                                                                           : engine::WebPrefsStorage::kStorageKey);
#else
        std::string path = engine::FilePrefsStorage::DefaultPath();
        if (developerScene && !path.empty())
            path = std::filesystem::path(path).replace_filename(kDeveloperPrefsFile).string();
        storage = std::make_unique<engine::FilePrefsStorage>(path);
#endif
    }
    engine::Prefs::SetStorage(std::move(storage));
}

#if defined(__EMSCRIPTEN__)
// clang-format off
EM_JS(void, KivalorReportStartProblem, (const char* text), {
    if (typeof Module.onStartProblem === 'function') Module.onStartProblem(UTF8ToString(text));
});
// clang-format on
#endif

}  // namespace

int Program::Refuse(const std::string& message, int code) {
    std::fprintf(stderr, "kivalor: %s\n", message.c_str());
#if defined(__EMSCRIPTEN__)
    KivalorReportStartProblem(message.c_str());
#endif
    return code;
}

// Can be called a second time, with handheld set, once the script is known to tap. Each call
// starts from fresh overrides, so the development flag is set again as well.
void Program::InstallPlatform(const Options& options, bool handheld) {
    engine::PlatformOverrides overrides;
    overrides.devEnvironment = options.dev;
    // A window run without taps leaves both fields at the defaults of PlatformOverrides.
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
    // An install that lost its data or assets says where it looked instead of starting a game without them.
    for (const std::string& missing : {engine::DataFiles::Missing(), engine::Assets::Missing()}) {
        if (!missing.empty()) return Refuse(missing, 1);
    }
    if (options.checkData) return CheckData();
    RegisterScenes();
    const bool developerScene = engine::SceneManager::IsDeveloperScene(options.scene);
    if (!options.bench) {
        if (!engine::SceneManager::IsRegistered(options.scene)) {
            return Refuse("scene " + std::to_string(options.scene) + " is not in the build (scenes 0 to " +
                              std::to_string(engine::SceneManager::SceneCount() - 1) + ")",
                          HeadlessRun::kBadInput);
        }
        // Showcases and test benches are for the game's developers, not its players.
        if (developerScene && !options.dev) {
            return Refuse("scene " + std::to_string(options.scene) + " ('" +
                              engine::SceneManager::SceneName(options.scene) +
                              "') is a developer scene: it opens only with --dev",
                          HeadlessRun::kBadInput);
        }
    }
    InstallPreferences(options, developerScene);
    InstallPlatform(options, false);
    std::uint64_t seed = options.seedGiven ? options.seed : std::random_device{}();
    engine::Random::Seed(seed);
    AutoplaySkill::Set(options.autoplaySkill, seed);
    GameData::LoadAll();  // problems are logged; --check-data turns them into a failure
    if (options.bench) return HeadlessBench::Run(options);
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
        if (!error.empty()) return Refuse(error, HeadlessRun::kBadInput);
    }
    window.fullscreen = options.fullscreen;
    window.framesToRun = static_cast<int>(options.frames);
    window.screenshotPath = options.screenshotPath;
    window.testInputEcho = options.testInputEcho;
    ScriptedPlay play(options);
    std::string error;
    if (!play.Load(error)) return Refuse(error, HeadlessRun::kBadInput);
    engine::Engine engine;
    // The sound card opens once the first frame is on screen: opening it takes a while (and in the
    // browser its sound stays suspended until the player's first gesture anyway). Sounds started
    // before carry over to it.
    window.afterFirstFrame = [&engine] {
        if (auto* audio = engine.GetSystem<engine::AudioSystem>()) {
            audio->SetDevice(std::make_unique<engine::OpenAlDevice>());
        }
    };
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
