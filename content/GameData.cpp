#include "content/GameData.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "audio/SoundBoard.h"
#include "battle/DayDataLoader.h"
#include "battle/Templates.h"
#include "content/Days.h"
#include "content/EnemyData.h"
#include "content/FieldTemplates.h"
#include "content/RigContracts.h"
#include "engine/AnimatorLoader.h"
#include "engine/AudioClips.h"
#include "engine/DataFiles.h"
#include "engine/Log.h"
#include "engine/RenderBindings.h"
#include "field/DefenderTuningLoader.h"
#include "menus/LinkSettings.h"
#include "story/DialogueLibrary.h"
#include "story/DialogueSystem.h"
#include "story/Texts.h"

namespace kivalor {

namespace {
void Append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// For the game's own loaders, which leave the logging to their caller.
void AppendLogged(std::vector<std::string>& to, const std::vector<std::string>& from) {
    for (const std::string& problem : from) engine::Log::Error(problem);
    Append(to, from);
}

void LoadSounds(std::vector<std::string>& problems) {
    std::error_code ec;
    std::filesystem::path sounds = engine::DataFiles::Path("sounds");
    if (!std::filesystem::is_directory(sounds, ec)) {
        problems.push_back(sounds.string() + ": the sound presets folder is missing");
        return;
    }
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(sounds, ec)) {
        if (entry.path().extension() == ".toml") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (auto& f : files) Append(problems, engine::AudioClips::LoadPresetFile(f.string()));
    // Every clip the sound board names must be a sound of some file.
    for (const std::string& name : SoundBoard::ClipNames()) {
        if (!engine::AudioClips::Has(name))
            AppendLogged(problems, {sounds.string() + ": no sound file defines the sound board's clip '" + name + "'"});
    }
}

// Every day's success window has its line, and so does the window of a day without one.
void CheckSuccessLines(std::vector<std::string>& problems) {
    for (int day = 1; day <= GameData::kDays; ++day) {
        const DayData* d = Days::Get(day);
        if (d == nullptr || DialogueLibrary::Find(d->successDialogue) != nullptr) continue;
        AppendLogged(problems,
                     {d->source + ":" + std::to_string(d->successDialogueLine) + ": 'successDialogue' names '" +
                      d->successDialogue + "', which no file of " + engine::DataFiles::Path("dialogue") + " holds"});
    }
    if (DialogueLibrary::Find(DialogueSystem::kAnyDaySuccess) == nullptr) {
        AppendLogged(problems, {engine::DataFiles::Path("dialogue") + ": no conversation '" +
                                std::string(DialogueSystem::kAnyDaySuccess) + "' (the success line of any day)"});
    }
}

void LoadDays(std::vector<std::string>& problems) {
    for (int day = 1; day <= GameData::kDays; ++day) {
        DayDataLoader::Result r = DayDataLoader::LoadFile(GameData::DayFile(day), day, &Templates::Has);
        if (r.Ok()) Days::Set(std::move(r.day));
        AppendLogged(problems, r.errors);
    }
}
}  // namespace

std::string GameData::DayFile(int day) {
    char name[32];
    std::snprintf(name, sizeof name, "days/day%02d.toml", day);
    return engine::DataFiles::Path(name);
}

std::vector<std::string> GameData::LoadAll() {
    // Once per process: the registries refuse a second copy of the same rig or sound.
    static bool loaded = false;
    static std::vector<std::string> problems;
    if (loaded) return problems;
    loaded = true;
    // Rig clips may drive drawing properties, which must be known before the rigs are read.
    engine::RenderBindings::EnsureRegistered();
    Append(problems, engine::AnimatorLoader::LoadAll(engine::DataFiles::Path("rigs")).errors);
    // Every name the code plays, sets or waits for in a rig must be there, of the kind the code uses.
    AppendLogged(problems, RigContracts::CheckLoaded());
    LoadSounds(problems);
    // The enemy templates come before the days, whose waves name them: the foot soldiers, the empty
    // enemy, the archer, the wizards, the rogue, the bard, the chemist and the steam machine.
    AppendLogged(problems, EnemyData::LoadFile(engine::DataFiles::Path(EnemyData::kFile)));
    AppendLogged(problems, EnemyData::LoadArcherFile(engine::DataFiles::Path(EnemyData::kArcherFile)));
    AppendLogged(problems, EnemyData::LoadWizardFile(engine::DataFiles::Path(EnemyData::kWizardFile)));
    AppendLogged(problems, EnemyData::LoadRogueFile(engine::DataFiles::Path(EnemyData::kRogueFile)));
    AppendLogged(problems, EnemyData::LoadBardFile(engine::DataFiles::Path(EnemyData::kBardFile)));
    AppendLogged(problems, EnemyData::LoadChemistFile(engine::DataFiles::Path(EnemyData::kChemistFile)));
    AppendLogged(problems, EnemyData::LoadBossFile(engine::DataFiles::Path(EnemyData::kBossFile)));
    // The player's side of the field: the defenders' numbers and the recipes that read them.
    AppendLogged(problems, FieldTemplates::Load(engine::DataFiles::Path(DefenderTuningLoader::kFile)));
    LoadDays(problems);
    // The campaign's words: the interface's texts, the conversations and the link settings.
    AppendLogged(problems, Texts::Load(engine::DataFiles::Path("text")));
    AppendLogged(problems, DialogueLibrary::Load(engine::DataFiles::Path("dialogue")));
    CheckSuccessLines(problems);
    std::vector<std::string> linkProblems;
    LinkSettings::Load(engine::DataFiles::Path("links.toml"), linkProblems);
    AppendLogged(problems, linkProblems);
    return problems;  // the loaders have logged each one
}

}  // namespace kivalor
