// The settings store: which writes reach the disk at once and which wait for Save, what Load takes
// from the store (and what it refuses), and a preferences file that can't be read.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/FilePrefsStorage.h"
#include "engine/Log.h"
#include "engine/MemoryPrefsStorage.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Trace.h"
#include "progression/GameSettings.h"

namespace kivalor {
namespace {

using engine::MemoryPrefsStorage;
using engine::Prefs;

// Each test starts from an empty in-memory store, settings back at their initial values and
// English as the device language. The settings, the preferences and the platform overrides are
// reached through static calls, so values left by one test would otherwise be there in the next.
class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::PlatformOverrides o;
        // Pins the device language, so the tests that fall back to it expect the same result on
        // every machine.
        o.language = engine::Language::English;
        engine::Platform::SetOverrides(o);
        Fresh({});
    }
    // Undoes only the language override; the last store and setting values stay until the next
    // SetUp replaces them through Fresh.
    void TearDown() override { engine::Platform::ResetOverrides(); }
    // A new run with these values on the disk.
    void Fresh(MemoryPrefsStorage::Values stored) {
        auto owned = std::make_unique<MemoryPrefsStorage>(std::move(stored));
        // The raw pointer is taken before the move, because afterwards Prefs owns the storage and
        // `owned` is empty.
        disk = owned.get();
        Prefs::SetStorage(std::move(owned));
        // Clears what earlier setters left in memory, which Load would keep for any key the store
        // lacks. The stored values are not read here: a test that wants them calls Load itself.
        GameSettings::ResetToInitialValues();
    }
    // Looks at what has been flushed to the storage, while Prefs::HasKey also sees a write that is
    // still waiting.
    bool OnDisk(const std::string& key) const { return disk->Stored().count(key) != 0; }

    // Not owned: usable only while Prefs holds the storage that Fresh made last.
    MemoryPrefsStorage* disk = nullptr;
};

TEST_F(GameSettingsTest, ProgressIsFlushedAtOnce_VolumesWaitForSave_CrystalsForAnyFlush) {
    struct Case {
        const char* key;
        std::function<void()> set;
        // The key is on the disk as soon as the setter returns, without Save.
        bool flushed;
        // The setter leaves SettingsChanged true until the next Save.
        bool marksChanged;
    };
    const Case cases[] = {
        {"levelDone", [] { GameSettings::SetLevelDone(4); }, true, false},
        {"tutorialDone", [] { GameSettings::SetTutorialDone(1); }, true, false},
        {"notebookIndex", [] { GameSettings::SetNotebookIndex(5); }, true, false},
        {"showEnemyLife", [] { GameSettings::SetShowEnemyLife(true); }, true, false},
        {"reducedMotion", [] { GameSettings::SetReducedMotion(true); }, true, false},
        {"gameLanguage", [] { GameSettings::SetGameLanguage(GameSettings::kPortuguese); }, true, false},
        {"crystalConfig", [] { GameSettings::SetCrystalConfig(102030); }, false, false},
        {"musicVolume", [] { GameSettings::SetMusicVolume(0.5f); }, false, true},
        {"voiceVolume", [] { GameSettings::SetVoiceVolume(0.25f); }, false, true},
        {"sfxVolume", [] { GameSettings::SetSfxVolume(0.75f); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // An empty store for each row, so a pending change left by one row can't decide the result
        // of the next.
        Fresh({});
        EXPECT_FALSE(Prefs::HasKey(c.key)) << "nothing is written before a setter runs";
        c.set();
        EXPECT_TRUE(Prefs::HasKey(c.key)) << "every setter writes its key at once";
        EXPECT_EQ(OnDisk(c.key), c.flushed);
        EXPECT_EQ(GameSettings::SettingsChanged(), c.marksChanged);
        GameSettings::Save();
        // A volume reaches the disk here (false || true). The crystal configuration marks nothing
        // as changed, so Save finds nothing pending and the key stays off the disk (false ||
        // false).
        EXPECT_EQ(OnDisk(c.key), c.flushed || c.marksChanged) << "Save flushes only pending volume changes";
        EXPECT_FALSE(GameSettings::SettingsChanged());
    }
    // The crystal configuration goes out with the next flush of any kind.
    Fresh({});
    GameSettings::SetCrystalConfig(102030);
    // Flushing the level writes out the whole store, so the waiting crystal key goes with it.
    GameSettings::SetLevelDone(19);
    EXPECT_TRUE(OnDisk("crystalConfig"));
}

TEST_F(GameSettingsTest, LoadTakesTheStoredKeysAndLeavesTheMissingOnesAlone) {
    Fresh({{"levelDone", 3}});
    GameSettings::SetTutorialDone(2);  // earlier in the process; the store's key is written too
    // The setter wrote both the value in memory and the key. With the key gone, a 2 after Load can
    // only come from memory.
    Prefs::DeleteKey("tutorialDone");
    GameSettings::Load();
    EXPECT_EQ(GameSettings::LevelDone(), 3);
    EXPECT_EQ(GameSettings::TutorialDone(), 2) << "a missing key keeps the value from earlier in the process";
    EXPECT_EQ(GameSettings::CrystalConfig(), -1);
    EXPECT_EQ(GameSettings::NotebookIndex(), -1);
    EXPECT_EQ(GameSettings::MusicVolume(), -1.0f);
    EXPECT_EQ(GameSettings::VoiceVolume(), -1.0f);
    EXPECT_EQ(GameSettings::SfxVolume(), -1.0f);
    EXPECT_FALSE(GameSettings::ShowEnemyLife());
    EXPECT_FALSE(GameSettings::ReducedMotion());
    EXPECT_EQ(GameSettings::GameLanguage(), GameSettings::kEnglish) << "the device's language";
}

TEST_F(GameSettingsTest, StoredValuesAreCheckedOnLoad) {
    struct Case {
        const char* what;
        // The literal's type matters: 1 is stored as a whole number and 1.0f as a float, and a key
        // of the wrong kind is not converted on load.
        MemoryPrefsStorage::Values stored;
        // Returns double so that flags, whole numbers and volumes fit one table; a flag reads as 0
        // or 1.
        std::function<double()> read;
        double expected;
    };
    // Progress values are pulled to the nearest bound (99 becomes 30, -7 becomes -1), while a bad
    // volume or crystal configuration is refused whole and reads -1. For the life bars any number
    // above zero means on, so 5 reads 1 and -3 reads 0.
    const Case cases[] = {
        {"life bars 5", {{"showEnemyLife", 5}}, [] { return GameSettings::ShowEnemyLife(); }, 1},
        {"life bars 1", {{"showEnemyLife", 1}}, [] { return GameSettings::ShowEnemyLife(); }, 1},
        {"life bars 0", {{"showEnemyLife", 0}}, [] { return GameSettings::ShowEnemyLife(); }, 0},
        {"life bars -3", {{"showEnemyLife", -3}}, [] { return GameSettings::ShowEnemyLife(); }, 0},
        {"reduced motion 1", {{"reducedMotion", 1}}, [] { return GameSettings::ReducedMotion(); }, 1},
        {"reduced motion 0", {{"reducedMotion", 0}}, [] { return GameSettings::ReducedMotion(); }, 0},
        {"reduced motion as a float", {{"reducedMotion", 1.0f}}, [] { return GameSettings::ReducedMotion(); }, 0},
        {"a day past the last", {{"levelDone", 99}}, [] { return GameSettings::LevelDone(); }, 30},
        {"a day below none", {{"levelDone", -7}}, [] { return GameSettings::LevelDone(); }, -1},
        {"tutorial past the last", {{"tutorialDone", 31}}, [] { return GameSettings::TutorialDone(); }, 30},
        {"notebook past its slots", {{"notebookIndex", 40}}, [] { return GameSettings::NotebookIndex(); }, 17},
        {"crystals: the default", {{"crystalConfig", 102030}}, [] { return GameSettings::CrystalConfig(); }, 102030},
        {"crystals: colour 9", {{"crystalConfig", 109030}}, [] { return GameSettings::CrystalConfig(); }, -1},
        {"crystals: kind 6", {{"crystalConfig", 602030}}, [] { return GameSettings::CrystalConfig(); }, -1},
        {"crystals: seven digits", {{"crystalConfig", 1020301}}, [] { return GameSettings::CrystalConfig(); }, -1},
        {"crystals: negative", {{"crystalConfig", -5}}, [] { return GameSettings::CrystalConfig(); }, -1},
        {"volume inside", {{"musicVolume", 0.4f}}, [] { return GameSettings::MusicVolume(); }, 0.4f},
        {"volume too loud", {{"sfxVolume", 1.5f}}, [] { return GameSettings::SfxVolume(); }, -1},
        {"volume below silence", {{"voiceVolume", -0.2f}}, [] { return GameSettings::VoiceVolume(); }, -1},
        {"a volume stored as a whole number", {{"musicVolume", 1}}, [] { return GameSettings::MusicVolume(); }, -1},
        {"a language code", {{"gameLanguage", 28}}, [] { return GameSettings::GameLanguage(); }, 28},
        {"no such language", {{"gameLanguage", 999}}, [] { return GameSettings::GameLanguage(); }, 10},
    };
    for (const Case& c : cases) {
        Fresh(c.stored);
        GameSettings::Load();
        EXPECT_NEAR(c.read(), c.expected, 1e-6) << c.what;
    }
}

TEST_F(GameSettingsTest, AFileThatCantBeReadLeavesTheStartingValues) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "kivalor-settings-test";
    // A set-aside file left by an interrupted run would satisfy the exists check below without
    // this run having made one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "prefs.toml";
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the storage opens it. 12x is not a valid number, which makes the file
    // unreadable.
    std::ofstream(file) << "# kivalor preferences 1\n\"levelDone\" = 12x\n";
    Prefs::SetStorage(std::make_unique<engine::FilePrefsStorage>(file.string()));
    GameSettings::ResetToInitialValues();
    GameSettings::Load();
    EXPECT_EQ(GameSettings::LevelDone(), -1);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.toml.corrupt-1")) << "set aside, never overwritten";
    // The game goes on and saves again.
    GameSettings::SetLevelDone(2);
    // A second storage on the same path, together with the reset, leaves the file as the only
    // source of the 2. No Save is needed before it, because SetLevelDone flushes at once.
    Prefs::SetStorage(std::make_unique<engine::FilePrefsStorage>(file.string()));
    GameSettings::ResetToInitialValues();
    GameSettings::Load();
    EXPECT_EQ(GameSettings::LevelDone(), 2);
    std::filesystem::remove_all(dir);
}

// The two questions are not opposites: for French both answer false, so the first falls to
// Portuguese and the second to English. Swapping one for the negation of the other would change
// what a third language shows.
TEST_F(GameSettingsTest, LanguageTestsDifferForAThirdLanguage) {
    struct Case {
        int code;
        bool english;     // English if English, else Portuguese
        bool portuguese;  // Portuguese if Portuguese, else English
    };
    const Case cases[] = {{GameSettings::kEnglish, true, false},
                          {GameSettings::kPortuguese, false, true},
                          {static_cast<int>(engine::Language::French), false, false}};
    for (const Case& c : cases) {
        GameSettings::SetGameLanguage(c.code);
        EXPECT_EQ(GameSettings::EnglishElsePortuguese(), c.english) << c.code;
        EXPECT_EQ(GameSettings::PortugueseElseEnglish(), c.portuguese) << c.code;
    }
}

TEST_F(GameSettingsTest, EveryWriteIsTraced) {
    engine::Trace::SetCapture(true);
    // Drops lines captured earlier in the process, so the count below covers just the two setters.
    engine::Trace::ClearCaptured();
    GameSettings::SetLevelDone(3);
    GameSettings::SetMusicVolume(0.5f);
    const auto& lines = engine::Trace::Captured();
    // Stops the test on a wrong count, since the lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"ev\":\"pref\",\"key\":\"levelDone\",\"value\":3"), std::string::npos) << lines[0];
    // The volume is traced when it is set, although it has not been flushed yet.
    EXPECT_NE(lines[1].find("\"key\":\"musicVolume\",\"value\":0.5"), std::string::npos) << lines[1];
    engine::Trace::SetCapture(false);
    // `lines` refers to the captured list itself, so clearing comes after the last check.
    engine::Trace::ClearCaptured();
}

}  // namespace
}  // namespace kivalor
