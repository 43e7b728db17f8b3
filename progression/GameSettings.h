#pragma once
// The player's progress and options between runs: ten values, each mirrored into the preferences
// store under its own name, read here by every part of the game and changed only through the setters.
//
// Flush policy: the progress values, the life-bar and reduced-motion switches and the language reach
// the disk the moment they change; the three volumes only mark the settings as changed and are
// flushed by Save (when the options panel or the pause window closes); the crystal configuration is
// written without a flush and goes out with the next flush of any kind.
#include <string_view>

namespace kivalor {

class GameSettings {
public:
    static constexpr int kEnglish = 10;
    static constexpr int kPortuguese = 28;
    static constexpr int kLastDay = 30;
    static constexpr int kLastNotebookSlot = 17;
    static constexpr int kNoCrystalConfig = -1;

    static int LevelDone();
    static int TutorialDone();
    static int CrystalConfig();
    static int NotebookIndex();
    static float MusicVolume();
    static float VoiceVolume();
    static float SfxVolume();
    static bool ShowEnemyLife();
    // Reduced motion: the picture holds still (no camera jolts or zoom, no drifting clouds, no
    // confetti). It changes only what is drawn, never how a day plays.
    static bool ReducedMotion();
    static int GameLanguage();
    static bool SettingsChanged();

    static void SetLevelDone(int value);
    static void SetTutorialDone(int value);
    static void SetCrystalConfig(int value);
    static void SetNotebookIndex(int value);
    static void SetMusicVolume(float value);
    static void SetVoiceVolume(float value);
    static void SetSfxVolume(float value);
    static void SetShowEnemyLife(bool value);
    static void SetReducedMotion(bool value);
    static void SetGameLanguage(int value);

    // Flushes the store when a volume changed since the last save.
    static void Save();
    // Takes every value the store holds. A value out of its range (or NaN) is refused with a warning:
    // the stored progress is clamped to the days and notebook slots that exist, a volume reads as
    // never set, a crystal configuration that names no kind or colour reads as never set.
    static void Load();

    // The two ways texts pick their language: English only for English (Portuguese otherwise), or
    // Portuguese only for Portuguese (English otherwise). A third language falls differently.
    static bool EnglishElsePortuguese();
    static bool PortugueseElseEnglish();

    // Whether a packed crystal configuration names only kinds 0-5 and colours 0-2 (or is -1).
    static bool IsValidCrystalConfig(int value);

    // The values a fresh process starts with (the language is read from the device again at the next
    // use). Tests and the start of a new run.
    static void ResetToInitialValues();
};

}  // namespace kivalor
