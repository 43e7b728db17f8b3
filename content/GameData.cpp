#include "content/GameData.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/AnimatorLoader.h"
#include "engine/AudioClips.h"
#include "engine/RenderBindings.h"

namespace kivalor {

std::string GameData::Root() { return "data"; }

std::vector<std::string> GameData::LoadAll() {
    // Once per process: the registries refuse a second copy of the same rig or sound.
    static bool loaded = false;
    static std::vector<std::string> problems;
    if (loaded) return problems;
    loaded = true;
    // Rig clips may drive drawing properties, which must be known before the rigs are read.
    engine::RenderBindings::EnsureRegistered();
    engine::AnimatorLoader::Result rigs = engine::AnimatorLoader::LoadAll(Root() + "/rigs");
    problems.insert(problems.end(), rigs.errors.begin(), rigs.errors.end());

    std::error_code ec;
    std::filesystem::path sounds = Root() + "/sounds";
    if (std::filesystem::is_directory(sounds, ec)) {
        std::vector<std::filesystem::path> files;
        for (auto& entry : std::filesystem::directory_iterator(sounds, ec)) {
            if (entry.path().extension() == ".toml") files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            std::vector<std::string> errors = engine::AudioClips::LoadPresetFile(f.string());
            problems.insert(problems.end(), errors.begin(), errors.end());
        }
    } else {
        problems.push_back(sounds.string() + ": the sound presets folder is missing");
    }
    return problems;  // the loaders have logged each one
}

}  // namespace kivalor
