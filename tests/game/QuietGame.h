#pragma once
// What most game tests start from: the game's data loaded with the log quiet, the sound board's
// clips stood in for by short silences (nothing to synthesise in every test), and preferences and
// settings as on a first start, kept in memory.
#include <string>

#include "audio/SoundBoard.h"
#include "content/GameData.h"
#include "engine/AudioClip.h"
#include "engine/AudioClips.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "progression/CrystalManager.h"
#include "progression/GameSettings.h"

namespace kivalor::testing {

inline void StartQuietGame(double clipSeconds) {
    engine::Log::SetQuiet(true);
    GameData::LoadAll();
    for (const std::string& name : SoundBoard::ClipNames())
        engine::AudioClips::Add(engine::AudioClip::Silent(name, clipSeconds));
    engine::Prefs::SetStorage(nullptr);
    GameSettings::ResetToInitialValues();
    CrystalManager::Reset();
}

}  // namespace kivalor::testing
