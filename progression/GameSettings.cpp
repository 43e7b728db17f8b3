/*
 * Holds the settings in one in-memory copy, State(), which the getters read without touching the
 * preferences store. Setters change the copy and then the store; Load goes the other way and
 * checks what it reads. Until Load has run, the getters return the defaults of Values and the
 * device's language. The settingsChanged flag links the volume setters to Save, which flushes only
 * while it is raised.
 */
#include "progression/GameSettings.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Trace.h"

namespace kivalor {

namespace {

constexpr const char* kLevelDone = "levelDone";
constexpr const char* kTutorialDone = "tutorialDone";
constexpr const char* kCrystalConfig = "crystalConfig";
constexpr const char* kNotebookIndex = "notebookIndex";
constexpr const char* kMusicVolume = "musicVolume";
constexpr const char* kVoiceVolume = "voiceVolume";
constexpr const char* kSfxVolume = "sfxVolume";
constexpr const char* kShowEnemyLife = "showEnemyLife";
constexpr const char* kReducedMotion = "reducedMotion";
constexpr const char* kGameLanguage = "gameLanguage";
// Lies outside 0 to 1, so it cannot be confused with a real volume, not even with 0 for silence.
constexpr float kNeverSet = -1.0f;
// Upper bound for a stored language. If a language with a higher code is added, this must follow,
// or Load will refuse it.
constexpr int kHighestLanguageCode = static_cast<int>(engine::Language::Hindi);

// What the game has before anything is stored. English is just a filler here: State and
// ResetToInitialValues both replace it with the device's language.
struct Values {
    int levelDone = -1;
    int tutorialDone = -1;
    int crystalConfig = GameSettings::kNoCrystalConfig;
    int notebookIndex = -1;
    float musicVolume = kNeverSet;
    float voiceVolume = kNeverSet;
    float sfxVolume = kNeverSet;
    bool showEnemyLife = false;
    bool reducedMotion = false;
    int gameLanguage = static_cast<int>(engine::Language::English);
    bool settingsChanged = false;
};

// The values are made the first time anything asks for them, and the device's language is read then.
Values& State() {
    static Values values = [] {
        Values v;
        v.gameLanguage = static_cast<int>(engine::Platform::SystemLanguage());
        return v;
    }();
    return values;
}

void WriteInt(const char* key, int value, bool flush) {
    engine::Prefs::SetInt(key, value);
    engine::Trace::Event("pref", {{"key", key}, {"value", value}});
    if (flush) engine::Prefs::Flush();
}

// `field` refers into State(), so the copy and the store receive the same value. Nothing is
// flushed here; the raised flag leaves that to Save.
void WriteVolume(const char* key, float& field, float value) {
    field = value;
    engine::Prefs::SetFloat(key, value);
    engine::Trace::Event("pref", {{"key", key}, {"value", value}});
    State().settingsChanged = true;
}

void Refuse(const char* key, const std::string& stored, const std::string& used) {
    engine::Log::Warning(std::string("stored setting ") + key + " = " + stored + " is out of range; using " + used);
}

// A stored whole number clamped into lo..hi; a key holding a float leaves the field as it is, and
// says so.
void LoadClamped(const char* key, int& field, int lo, int hi) {
    if (!engine::Prefs::HasKey(key)) return;
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    // Reads the key twice with different fallbacks. A whole number comes back the same both times,
    // so 12 gives 12 and 12 and fails the test, and even a stored minimum fails the second half.
    // Only a value that cannot be read as a whole number returns both fallbacks.
    if (engine::Prefs::GetInt(key, kLow) == kLow && engine::Prefs::GetInt(key, kHigh) == kHigh) {
        engine::Log::Warning(std::string("stored setting ") + key + " = " +
                             std::to_string(engine::Prefs::GetFloat(key, 0)) + " is not a whole number; using " +
                             std::to_string(field));
        return;
    }
    int v = engine::Prefs::GetInt(key, field);
    // With bounds -1 and 30, a stored 45 becomes 30 and a stored -5 becomes -1.
    if (v < lo || v > hi) {
        int clamped = v < lo ? lo : hi;
        Refuse(key, std::to_string(v), std::to_string(clamped));
        v = clamped;
    }
    field = v;
}

void LoadVolume(const char* key, float& field) {
    if (!engine::Prefs::HasKey(key)) return;
    float v = engine::Prefs::GetFloat(key, field);
    // NaN needs its own test, because both comparisons are false for it and it would pass as a
    // valid volume.
    if (std::isnan(v) || v < 0.0f || v > 1.0f) {
        Refuse(key, std::to_string(v), "-1 (never set)");
        // A bad volume is dropped, not clamped: 1.5 reads as -1, not as 1.
        v = kNeverSet;
    }
    field = v;
}

}  // namespace

int GameSettings::LevelDone() { return State().levelDone; }
int GameSettings::TutorialDone() { return State().tutorialDone; }
int GameSettings::CrystalConfig() { return State().crystalConfig; }
int GameSettings::NotebookIndex() { return State().notebookIndex; }
float GameSettings::MusicVolume() { return State().musicVolume; }
float GameSettings::VoiceVolume() { return State().voiceVolume; }
float GameSettings::SfxVolume() { return State().sfxVolume; }
bool GameSettings::ShowEnemyLife() { return State().showEnemyLife; }
bool GameSettings::ReducedMotion() { return State().reducedMotion; }
int GameSettings::GameLanguage() { return State().gameLanguage; }
bool GameSettings::SettingsChanged() { return State().settingsChanged; }

void GameSettings::SetLevelDone(int value) {
    State().levelDone = value;
    WriteInt(kLevelDone, value, true);
}

void GameSettings::SetTutorialDone(int value) {
    State().tutorialDone = value;
    WriteInt(kTutorialDone, value, true);
}

void GameSettings::SetCrystalConfig(int value) {
    State().crystalConfig = value;
    WriteInt(kCrystalConfig, value, false);
}

void GameSettings::SetNotebookIndex(int value) {
    State().notebookIndex = value;
    WriteInt(kNotebookIndex, value, true);
}

void GameSettings::SetMusicVolume(float value) { WriteVolume(kMusicVolume, State().musicVolume, value); }
void GameSettings::SetVoiceVolume(float value) { WriteVolume(kVoiceVolume, State().voiceVolume, value); }
void GameSettings::SetSfxVolume(float value) { WriteVolume(kSfxVolume, State().sfxVolume, value); }

void GameSettings::SetShowEnemyLife(bool value) {
    State().showEnemyLife = value;
    WriteInt(kShowEnemyLife, value ? 1 : 0, true);
}

void GameSettings::SetReducedMotion(bool value) {
    State().reducedMotion = value;
    WriteInt(kReducedMotion, value ? 1 : 0, true);
}

void GameSettings::SetGameLanguage(int value) {
    State().gameLanguage = value;
    WriteInt(kGameLanguage, value, true);
}

void GameSettings::Save() {
    // Only a volume change raises the flag, so a crystal configuration set on its own does not
    // make Save flush.
    if (!State().settingsChanged) return;
    engine::Prefs::Flush();
    State().settingsChanged = false;
}

// A missing key leaves its field as it is. Corrections go into the copy and not back into the
// store, so the same warning returns at each load until a setter overwrites the value.
void GameSettings::Load() {
    using engine::Prefs;
    Values& s = State();
    LoadClamped(kLevelDone, s.levelDone, -1, kLastDay);
    LoadClamped(kTutorialDone, s.tutorialDone, -1, kLastDay);
    if (Prefs::HasKey(kCrystalConfig)) {
        int v = Prefs::GetInt(kCrystalConfig, s.crystalConfig);
        // The number packs separate digits, so clamping it would yield an unrelated choice; it is
        // dropped whole.
        if (!IsValidCrystalConfig(v)) {
            Refuse(kCrystalConfig, std::to_string(v), "-1 (never set)");
            v = kNoCrystalConfig;
        }
        s.crystalConfig = v;
    }
    LoadClamped(kNotebookIndex, s.notebookIndex, -1, kLastNotebookSlot);
    LoadVolume(kMusicVolume, s.musicVolume);
    LoadVolume(kVoiceVolume, s.voiceVolume);
    LoadVolume(kSfxVolume, s.sfxVolume);
    // Any positive number counts as on, zero and negative ones as off.
    if (Prefs::HasKey(kShowEnemyLife)) s.showEnemyLife = Prefs::GetInt(kShowEnemyLife, s.showEnemyLife ? 1 : 0) > 0;
    if (Prefs::HasKey(kReducedMotion)) s.reducedMotion = Prefs::GetInt(kReducedMotion, s.reducedMotion ? 1 : 0) > 0;
    if (Prefs::HasKey(kGameLanguage)) {
        int v = Prefs::GetInt(kGameLanguage, s.gameLanguage);
        if (v < 0 || v > kHighestLanguageCode) {
            // Keeps the language already in use, which on a first load is the device's.
            Refuse(kGameLanguage, std::to_string(v), std::to_string(s.gameLanguage));
        } else {
            s.gameLanguage = v;
        }
    }
}

// Code 10 makes this one true and 28 the other. For any other code both are false, so the first
// kind of text shows Portuguese and the second English.
bool GameSettings::EnglishElsePortuguese() { return GameLanguage() == kEnglish; }
bool GameSettings::PortugueseElseEnglish() { return GameLanguage() == kPortuguese; }

// The loop takes the pairs from the right. 420112 splits into 12, 01 and 42, whose kinds are 1, 0
// and 4 and colours 2, 1 and 2, so it passes. 630000 fails at its last pair, 63, since both digits
// are too high.
bool GameSettings::IsValidCrystalConfig(int value) {
    if (value == kNoCrystalConfig) return true;
    if (value < 0 || value > 999999) return false;
    // Three pairs from the left: a kind digit (0-5) then a colour digit (0-2).
    for (int pair = 0; pair < 3; ++pair) {
        int colour = value % 10;
        int kind = (value / 10) % 10;
        if (colour > 2 || kind > 5) return false;
        value /= 100;
    }
    return true;
}

void GameSettings::ResetToInitialValues() {
    State() = Values{};
    // The initialiser in State runs once per process, so the language has to be read again by hand
    // here. The store itself is not touched.
    State().gameLanguage = static_cast<int>(engine::Platform::SystemLanguage());
}

}  // namespace kivalor
