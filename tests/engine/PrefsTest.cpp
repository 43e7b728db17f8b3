// The preferences store: values in memory, the file and its generations, and what happens to a bad
// file, a killed save and a folder the file cannot be written to.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/ScopedEnvironment.h"
#include "engine/FilePrefsStorage.h"
#include "engine/Log.h"
#include "engine/MemoryPrefsStorage.h"
#include "engine/Prefs.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "engine/WebPrefsStorage.h"

// clang-format off
// A stand-in for the browser's localStorage under node, which can also be made full.
EM_JS(void, InstallFakeLocalStorage, (), {
    globalThis.localStorage = {
        items: new Map(),
        full: false,
        getItem: function(k) { return this.items.has(k) ? this.items.get(k) : null; },
        setItem: function(k, v) {
            if (this.full) throw new Error("QuotaExceededError");
            // Real localStorage keeps strings only, so the value is converted as the browser would
            // do it.
            this.items.set(k, String(v));
        },
        removeItem: function(k) { this.items.delete(k); }
    };
});
// The text has a NUL in the middle and a character above ASCII. Code that passed it through a C
// string would cut it at the NUL, so a copy made that way would not equal the original.
EM_JS(void, PutBadTextInLocalStorage, (), {
    globalThis.badText = "bad" + String.fromCharCode(0) + "text" + String.fromCharCode(233);
    globalThis.localStorage.setItem("kivalor.prefs", globalThis.badText);
});
// The comparison happens in JavaScript, so the text does not cross into C++ and lose anything on
// the way.
EM_JS(int, BadTextIsSetAside, (), {
    return globalThis.localStorage.getItem("kivalor.prefs.corrupt-1") === globalThis.badText;
});
// From here on setItem throws, as a browser's does when its quota is used up.
EM_JS(void, FillLocalStorage, (), { globalThis.localStorage.full = true; });
// Afterwards the name localStorage is not defined at all, so even looking at it can throw.
EM_JS(void, RemoveLocalStorage, (), { delete globalThis.localStorage; });
// clang-format on
#endif

using namespace engine;
namespace fs = std::filesystem;
using Values = PrefsStorage::Values;
using Status = PrefsStorage::LoadStatus;
using DecodeStatus = FilePrefsStorage::DecodeStatus;

namespace {

// The three sets differ in the value of "day", so a test can tell which save it got back. The
// floats are exact in binary, which lets them be compared with ==, and the longest key uses a dot,
// a hyphen and an underscore, all of them allowed.
const Values kOld = {{"day", 3}, {"musicVolume", 0.5f}};
const Values kNew = {{"day", 4}, {"musicVolume", 0.25f}, {"story.seen-intro_1", 1}};
const Values kThird = {{"day", 5}};

// Binary mode keeps line breaks as they are. A file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Changes the first match only. A missing match fails the test, since the case would otherwise run
// on text that was never edited, and the text comes back unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Comparing bits tells -0.0f from 0.0f, which == treats as equal: the first is 0x80000000, the
// second 0.
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The generator is passed by reference and moves on with each byte. With a fixed seed, mt19937
// gives the same bytes on every platform, so a failure can be repeated.
std::string RandomBytes(std::mt19937& rng, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
    return bytes;
}

// Collects what the store logs, and keeps it off stderr while the test runs.
class LogCapture {
public:
    LogCapture() : wasQuiet(Log::Quiet()) {
        Log::SetQuiet(true);
        // The listener holds this object's address, so a capture has to stay where it was built
        // until its destructor removes the listener. Messages are copied because the views may not
        // outlast the call.
        id = Log::AddListener([this](LogKind kind, std::string_view message, std::string_view) {
            messages.emplace_back(kind, std::string(message));
        });
    }
    ~LogCapture() {
        Log::RemoveListener(id);
        Log::SetQuiet(wasQuiet);
    }
    // Looks for a part of the text, so tests depend on the telling words of a message and not on
    // its full wording.
    bool Has(LogKind kind, const std::string& part) const {
        for (const auto& [k, m] : messages) {
            if (k == kind && m.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Joined for the failure output, since the quiet log prints nothing that would explain a
    // failed check.
    std::string All() const {
        std::string all;
        for (const auto& m : messages) all += std::string(Log::KindName(m.first)) + ": " + m.second + "\n";
        return all;
    }
    std::vector<std::pair<LogKind, std::string>> messages;

private:
    bool wasQuiet;
    int id = 0;
};

// A fresh folder per test for the preferences file and its generations.
class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the X characters in place, so the string must be writable, and a fatal
        // failure here keeps the test body from running without a folder.
        std::string pattern = (fs::temp_directory_path() / "kivalor-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = (dir / "prefs.toml").string();
    }
    void TearDown() override {
        // The store is global and may hold a storage on this folder, so it is dropped before the
        // folder is removed.
        Prefs::SetStorage(nullptr);
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed cleanup does not hide the
        // test's own result.
        fs::remove_all(dir, ignored);
    }
    // What a new run finds on the same path.
    Values LoadAgain(Status* status = nullptr) {
        Values values;
        FilePrefsStorage storage(path);
        PrefsStorage::LoadResult result = storage.Load(values);
        if (status) *status = result.status;
        return values;
    }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
        // The order of a directory listing is unspecified, so it is sorted before tests compare it
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    std::string path;
    // Built with the fixture and destroyed after TearDown, so it also catches what is logged while
    // the folder is set up and cleared.
    LogCapture log;
};

// Reading with the wrong type is not a conversion: "day" holds 7, yet GetFloat gives the default
// -1 and not 7.0. A key has one value of one type, and a later set of the other type replaces it.
TEST_F(PrefsFileTest, KeysKeepTheirTypeAndNothingIsWrittenUntilFlush) {
    EXPECT_EQ(Prefs::SetStorage(std::make_unique<FilePrefsStorage>(path)).status, Status::Fresh);
    EXPECT_TRUE(Prefs::SetInt("day", 7));
    EXPECT_TRUE(Prefs::SetFloat("musicVolume", 0.5f));
    EXPECT_EQ(Prefs::GetInt("day"), 7);
    EXPECT_EQ(Prefs::GetFloat("day", -1), -1) << "an int key read as a float gives the default";
    EXPECT_EQ(Prefs::GetInt("musicVolume", -1), -1) << "a float key read as an int gives the default";
    EXPECT_EQ(Prefs::GetFloat("musicVolume"), 0.5f);
    EXPECT_EQ(Prefs::GetInt("missing", 9), 9);
    EXPECT_TRUE(Prefs::HasKey("musicVolume"));
    EXPECT_TRUE(Prefs::SetFloat("day", 2.5f));
    EXPECT_EQ(Prefs::GetInt("day", -1), -1) << "setting a float replaces the int";
    Prefs::DeleteKey("musicVolume");
    EXPECT_FALSE(Prefs::HasKey("musicVolume"));
    EXPECT_FALSE(fs::exists(path)) << "setting alone writes nothing";

    EXPECT_TRUE(Prefs::Flush());
    // The deleted key is gone from the file too, and "day" comes back as the float that replaced
    // the int.
    EXPECT_EQ(LoadAgain(), (Values{{"day", 2.5f}}));
}

TEST_F(PrefsFileTest, BadKeysAndNonFiniteFloatsAreRefusedAndNeverWritten) {
    Prefs::SetStorage(std::make_unique<FilePrefsStorage>(path));
    // Each key would break the file's line format or falls outside the allowed characters. The one
    // with y in it would write a second line of its own. The key with a NUL gives its length as 3,
    // since the literal alone would end after "a". 129 characters is one over the limit, and the
    // good keys include one of exactly 128.
    const std::string badKeys[] = {"",         "a b",   "a\"b",         "a=b",       "a#b",
                                   "a\nb",     "a\rb",  "a\\b",         "a/b",       std::string("a\0b", 3),
                                   "\xd0\xba", "\"x\"", "x\n\"y\" = 1", "tab\there", std::string(129, 'k')};
    for (const std::string& key : badKeys) {
        log.messages.clear();
        EXPECT_FALSE(Prefs::SetInt(key, 1)) << Prefs::Quoted(key);
        EXPECT_FALSE(Prefs::SetFloat(key, 1)) << Prefs::Quoted(key);
        EXPECT_FALSE(Prefs::HasKey(key)) << Prefs::Quoted(key);
        // One warning for each of the two sets. HasKey on a bad key just answers false and logs
        // nothing.
        ASSERT_EQ(log.messages.size(), 2u) << Prefs::Quoted(key);
        for (const auto& [kind, message] : log.messages) {
            EXPECT_EQ(kind, LogKind::Warning);
            EXPECT_NE(message.find("refused"), std::string::npos) << message;
            // The key is quoted in the message, so a line break or tab inside it must show up
            // escaped and cannot start a false log line.
            for (char c : message) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a raw control byte in the log";
        }
    }
    const std::string goodKeys[] = {"a", "day_3", "music.volume", "a-b", "UPPER", std::string(128, 'k')};
    for (const std::string& key : goodKeys) EXPECT_TRUE(Prefs::SetInt(key, 1)) << key;

    EXPECT_TRUE(Prefs::SetFloat("volume", 0.75f));
    // The refusal is tried on a key that has a value and on one that does not: the first must keep
    // 0.75, the second must not appear.
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(Prefs::SetFloat("volume", bad));
        EXPECT_FALSE(Prefs::SetFloat("other", bad));
    }
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.75f) << "a refused value leaves the old one";
    EXPECT_FALSE(Prefs::HasKey("other"));

    ASSERT_TRUE(Prefs::Flush());
    // Comparing the complete map shows that nothing refused above reached the file, not even under
    // a changed key.
    Values expected;
    for (const std::string& key : goodKeys) expected.emplace(key, 1);
    expected.emplace("volume", 0.75f);
    EXPECT_EQ(LoadAgain(), expected);
}

TEST_F(PrefsFileTest, ValuesSurviveARestartBitForBit) {
    // Set before any storage is made, so the flush has to create both missing folders on the way
    // to the file.
    path = (dir / "config" / "kivalor" / "prefs.toml").string();  // folders that do not exist yet
    // The extremes of int and float plus values that are hard to write as text. 0.1f has no exact
    // decimal of a few digits, the smallest denormal is lost if small numbers are flushed to zero,
    // and negative zero is lost if the sign is dropped.
    const std::vector<std::pair<std::string, PrefsStorage::Value>> values = {
        {"intMin", INT_MIN},
        {"intMax", INT_MAX},
        {"zero", 0},
        {"tenth", 0.1f},
        {"negativeZero", -0.0f},
        {"whole", 3.0f},  // must come back a float, not an int
        {"largest", FLT_MAX},
        {"mostNegative", -FLT_MAX},
        {"smallestNormal", FLT_MIN},
        {"smallestDenormal", std::numeric_limits<float>::denorm_min()},
        {"awkward", 123456.789f},
        {"tiny", 1e-5f},
    };
    Prefs::SetStorage(std::make_unique<FilePrefsStorage>(path));
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) Prefs::SetInt(key, *i);
        if (const float* f = std::get_if<float>(&value)) Prefs::SetFloat(key, *f);
    }
    ASSERT_TRUE(Prefs::Flush()) << log.All();

    // Setting a new storage loads from it, so the values read below come from the file and not
    // from the earlier calls.
    EXPECT_EQ(Prefs::SetStorage(std::make_unique<FilePrefsStorage>(path)).status, Status::Loaded);
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            // The default 42 is not in the table, so a missing key or one that came back as the
            // other type cannot pass for a match.
            EXPECT_EQ(Prefs::GetInt(key, 42), *i) << key;
        } else {
            float expected = std::get<float>(value);
            float got = Prefs::GetFloat(key, 42);
            EXPECT_EQ(Bits(got), Bits(expected)) << key << ": " << got << " != " << expected;
        }
    }
    // A file the store wrote itself must load in silence. A warning here would mean that it failed
    // to recognise its own output.
    EXPECT_TRUE(log.messages.empty()) << log.All();

    // The next flush keeps this generation beside the new one.
    Prefs::SetInt("zero", 1);
    ASSERT_TRUE(Prefs::Flush());
    Values previous;
    // Decode works on text alone and moves no file, so the previous generation can be inspected
    // without touching the folder.
    ASSERT_EQ(FilePrefsStorage::Decode(ReadBytes(path + ".prev"), "prev", previous).status, DecodeStatus::Good);
    EXPECT_EQ(std::get<int>(previous.at("zero")), 0);
    EXPECT_EQ(LoadAgain().at("zero"), PrefsStorage::Value(1));
}

#ifndef __EMSCRIPTEN__
// Runs a save in a child process and kills it at one of its steps, then loads as the next run
// would. It needs fork and signals, so it is left out of the web build.
TEST_F(PrefsFileTest, KillDuringSaveLeavesTheLastValuesReadable) {
    using Step = FilePrefsStorage::SaveStep;
    struct Case {
        Step step;
        const Values* expected;
    };
    // Up to TempWritten the main file still holds the old values, and only after Replaced does it
    // hold the new ones. The old result must come back as Loaded, not Recovered, so keeping the
    // previous generation may not take the main file away, even for a moment.
    for (Case c : {Case{Step::PreviousKept, &kOld}, Case{Step::TempWritten, &kOld}, Case{Step::Replaced, &kNew}}) {
        SCOPED_TRACE(static_cast<int>(c.step));
        // The earlier round leaves files behind, and the exact listing at the end needs an empty
        // folder to start from.
        fs::remove_all(dir);
        fs::create_directory(dir);
        ASSERT_TRUE(FilePrefsStorage(path).Save(kOld).ok);

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FilePrefsStorage storage(path);
            // SIGKILL cannot be caught, so no destructor or cleanup runs in the child, much as
            // when the system ends the game.
            storage.SetSaveStepHook([step = c.step](Step reached) {
                if (reached == step) raise(SIGKILL);
            });
            storage.Save(kNew);
            // _exit skips the exit handlers and stream buffers the child inherited, which would
            // otherwise run or print a second time.
            _exit(0);  // the kill did not come: the parent sees a clean exit and fails
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Without this check, a hook that was not called would let the save finish, and the last
        // case would pass without testing anything.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not killed at its step";

        Status loaded;
        EXPECT_EQ(LoadAgain(&loaded), *c.expected);
        EXPECT_EQ(loaded, Status::Loaded);
        // Whatever the kill left behind does not get in the way of the next run's saves.
        ASSERT_TRUE(FilePrefsStorage(path).Save(kThird).ok) << log.All();
        EXPECT_EQ(LoadAgain(), kThird);
        // The exact list shows that a temp file left by the kill was used up by the next save, and
        // that nothing was set aside as bad.
        EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"prefs.toml", "prefs.toml.prev"}));
    }
}
#endif

// A leftover temp file is not a generation: loading takes the main file and ignores it, and the
// next save writes over it.
TEST_F(PrefsFileTest, HalfWrittenTempFileIsIgnored) {
    ASSERT_TRUE(FilePrefsStorage(path).Save(kOld).ok);
    std::string text = FilePrefsStorage::Encode(kNew);
    WriteBytes(path + ".tmp", text.substr(0, text.size() / 2));

    Status status;
    EXPECT_EQ(LoadAgain(&status), kOld);
    EXPECT_EQ(status, Status::Loaded);
    ASSERT_TRUE(FilePrefsStorage(path).Save(kNew).ok);
    EXPECT_EQ(LoadAgain(), kNew);
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"prefs.toml", "prefs.toml.prev"}));
}

TEST_F(PrefsFileTest, BadFilesAreSetAsideAndTheBestGenerationLoads) {
    std::mt19937 rng(7);
    // The seed is fixed, so the garbage is the same in every run.
    const std::string good = FilePrefsStorage::Encode(kNew);
    const std::string garbage = RandomBytes(rng, 300);
    // For the two files, nullopt means the file does not exist and an empty string means it exists
    // with no bytes. The store tells them apart: a missing file is a warning, an empty one an
    // error.
    struct Case {
        const char* name;
        std::optional<std::string> current;
        std::optional<std::string> previous;
        Status status;
        Values values;
        LogKind logged;
        const char* mentioned;  // in the logged message
    };
    // "cut at a line end" keeps whole lines that all parse, so only the missing end line shows
    // that something is gone. In "both bad" the previous file is the first 100 bytes of the
    // garbage, so the two files set aside have different contents and a mix-up would show.
    const Case cases[] = {
        {"random bytes", garbage, FilePrefsStorage::Encode(kOld), Status::Recovered, kOld, LogKind::Error,
         "not a kivalor preferences file"},
        {"random bytes, no previous", garbage, std::nullopt, Status::Defaults, {}, LogKind::Error, "defaults"},
        {"cut in a line", good.substr(0, good.size() / 2), FilePrefsStorage::Encode(kOld), Status::Recovered, kOld,
         LogKind::Error, "cut short"},
        {"cut at a line end", good.substr(0, good.rfind("# end")), FilePrefsStorage::Encode(kOld), Status::Recovered,
         kOld, LogKind::Error, "cut short"},
        {"empty", std::string(), FilePrefsStorage::Encode(kOld), Status::Recovered, kOld, LogKind::Error, "empty"},
        {"newer format", "# kivalor preferences 2\nday: 4\n", FilePrefsStorage::Encode(kOld), Status::Recovered, kOld,
         LogKind::Error, "format \"2\""},
        {"missing, previous there", std::nullopt, FilePrefsStorage::Encode(kOld), Status::Recovered, kOld,
         LogKind::Warning, "missing"},
        {"both bad", garbage, garbage.substr(0, 100), Status::Defaults, {}, LogKind::Error, "prefs.toml.prev"},
        {"hand-edited",
         Replaced(good, "\"day\" = 4", "\"day\" = 40"),
         std::nullopt,
         Status::Loaded,
         {{"day", 40}, {"musicVolume", 0.25f}, {"story.seen-intro_1", 1}},
         LogKind::Warning,
         "edited by hand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directory(dir);
        log.messages.clear();
        if (c.current) WriteBytes(path, *c.current);
        if (c.previous) WriteBytes(path + ".prev", *c.previous);
        // A current file that exists but was not the one loaded must have been bad. The previous
        // one was bad only if it existed and defaults were still used. With no current file and a
        // good previous one, both are false and nothing is set aside.
        bool currentBad = c.current && c.status != Status::Loaded;
        bool previousBad = c.previous && c.status == Status::Defaults;

        // The leftover value must be gone after every load, also when defaults are used and the
        // map has to end up empty.
        Values values = {{"stale", 1}};
        PrefsStorage::LoadResult result = FilePrefsStorage(path).Load(values);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(values, c.values);
        EXPECT_TRUE(log.Has(c.logged, c.mentioned)) << log.All();
        EXPECT_TRUE(log.Has(c.logged, "prefs.toml")) << "the message names the file\n" << log.All();
        // The same reason is returned to the caller as well as logged.
        EXPECT_NE(result.message.find(c.mentioned), std::string::npos) << result.message;
        // Set aside with every byte as it was; nothing else is moved.
        EXPECT_EQ(fs::exists(path + ".corrupt-1"), currentBad);
        EXPECT_EQ(fs::exists(path + ".prev.corrupt-1"), previousBad);
        if (currentBad) {
            EXPECT_EQ(ReadBytes(path + ".corrupt-1"), *c.current);
        }
        if (previousBad) {
            EXPECT_EQ(ReadBytes(path + ".prev.corrupt-1"), *c.previous);
        }

        // The next save writes a good file and leaves the set-aside ones alone.
        ASSERT_TRUE(FilePrefsStorage(path).Save(kThird).ok) << log.All();
        EXPECT_EQ(LoadAgain(), kThird);
        if (currentBad) {
            EXPECT_EQ(ReadBytes(path + ".corrupt-1"), *c.current);
        }
    }
}

// Bad files are numbered upward, and the main file and its previous generation are counted apart,
// so the second bad main file becomes corrupt-2 while the bad previous one starts at corrupt-1.
TEST_F(PrefsFileTest, SetAsideFilesAreNeverOverwritten) {
    WriteBytes(path, "first bad file");
    LoadAgain();
    WriteBytes(path, "second bad file");
    WriteBytes(path + ".prev", "a bad previous generation");
    // No load comes between the second bad file and this save, so the save itself has to notice
    // that the file it would replace is bad.
    ASSERT_TRUE(FilePrefsStorage(path).Save(kOld).ok) << "a save sets a bad file aside rather than replace it";
    ASSERT_TRUE(FilePrefsStorage(path).Save(kNew).ok) << "and a bad previous generation too";

    EXPECT_EQ(ReadBytes(path + ".corrupt-1"), "first bad file");
    EXPECT_EQ(ReadBytes(path + ".corrupt-2"), "second bad file");
    EXPECT_EQ(ReadBytes(path + ".prev.corrupt-1"), "a bad previous generation");
    EXPECT_EQ(LoadAgain(), kNew);
    Values previous;
    FilePrefsStorage::Decode(ReadBytes(path + ".prev"), "prev", previous);
    // The second save moved the first one's values into the previous generation, which works only
    // once the bad file there is out of the way.
    EXPECT_EQ(previous, kOld);
}

TEST_F(PrefsFileTest, FlushIntoAFolderThatCannotExistFailsAndKeepsTheValues) {
    // A plain file where the parent folder belongs makes creating that folder fail, even for a
    // user who ignores permissions.
    fs::path blocker = dir / "kivalor";
    WriteBytes(blocker, "a file where the folder should be");
    path = (blocker / "prefs.toml").string();
    Prefs::SetStorage(std::make_unique<FilePrefsStorage>(path));
    Prefs::SetInt("day", 5);

    EXPECT_FALSE(Prefs::Flush());
    // The error names the path that is in the way, so the player can tell what to remove.
    EXPECT_TRUE(log.Has(LogKind::Error, blocker.string())) << log.All();
    EXPECT_EQ(Prefs::GetInt("day"), 5) << "a failed flush loses nothing in memory";

    // With the obstacle gone, the same storage object must succeed: a failure may not switch
    // saving off for the rest of the run.
    fs::remove(blocker);
    EXPECT_TRUE(Prefs::Flush()) << "the next flush tries again";
    EXPECT_EQ(LoadAgain(), (Values{{"day", 5}}));
}

// A folder cannot be a damaged preferences file, so it is neither renamed nor replaced. Load falls
// back to defaults and Save fails, with the contents untouched.
TEST_F(PrefsFileTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
    fs::create_directory(path);
    WriteBytes(fs::path(path) / "keep.txt", "mine");

    Values values;
    FilePrefsStorage storage(path);
    EXPECT_EQ(storage.Load(values).status, Status::Defaults);
    EXPECT_TRUE(log.Has(LogKind::Error, "is a folder")) << log.All();
    EXPECT_FALSE(storage.Save(kOld).ok);
    EXPECT_EQ(ReadBytes(fs::path(path) / "keep.txt"), "mine");
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST(FilePrefsStorageTest, DefaultPathFollowsTheXdgRules) {
    struct Case {
        const char* config;
        const char* home;
        const char* expected;
    };
    // A trailing slash must not lead to a double one, and an empty XDG_CONFIG_HOME counts as
    // unset. HOME is used only when the first variable gives no absolute path.
    const Case cases[] = {
        {"/srv/cfg", "/home/p", "/srv/cfg/kivalor/prefs.toml"},
        {"/srv/cfg/", "/home/p", "/srv/cfg/kivalor/prefs.toml"},
        {"relative/cfg", "/home/p", "/home/p/.config/kivalor/prefs.toml"},  // a relative one is ignored
        {"", "/home/p", "/home/p/.config/kivalor/prefs.toml"},
        {nullptr, "/home/p/", "/home/p/.config/kivalor/prefs.toml"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment environment;
        environment.Set("XDG_CONFIG_HOME", c.config);
        environment.Set("HOME", c.home);
        EXPECT_EQ(FilePrefsStorage::DefaultPath(), c.expected) << (c.config ? c.config : "(unset)");
    }
}

// The written text ends with a line that holds a count and a checksum. Text that parses but no
// longer agrees with it is taken as a hand edit and its values are used, with a message saying so.
TEST(PrefsTextTest, HandEditsThatParseAreAcceptedWithAWarning) {
    const std::string good = FilePrefsStorage::Encode(kNew);
    const Values edited = {{"day", 40}, {"musicVolume", 0.25f}, {"story.seen-intro_1", 1}};
    std::string crlf;
    // Puts a carriage return before each line feed, as a Windows editor would. The values stay the
    // same, but the bytes do not, so the text counts as edited.
    for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Case {
        const char* name;
        std::string text;
        DecodeStatus status;
        Values values;
    };
    // A missing last line break is still Good, since an editor may drop it and no value is
    // affected. The added lines show how a type is chosen: "+5" is an int, while a dot or an
    // exponent makes a float, so "5." is 5.0 and "1e3" is 1000.0.
    const Case cases[] = {
        {"as written", good, DecodeStatus::Good, kNew},
        {"no final line break", good.substr(0, good.size() - 1), DecodeStatus::Good, kNew},
        {"value changed", Replaced(good, "\"day\" = 4", "\"day\" = 40"), DecodeStatus::HandEdited, edited},
        {"bare key", Replaced(good, "\"day\" = 4", "day = 40"), DecodeStatus::HandEdited, edited},
        {"comment after the value", Replaced(good, "\"day\" = 4", "\"day\"=40   # best so far"),
         DecodeStatus::HandEdited, edited},
        {"comments and blank lines", Replaced(good, "\"day\"", "# my notes\n\n   \n\t\"day\""),
         DecodeStatus::HandEdited, kNew},
        {"windows line breaks", crlf, DecodeStatus::HandEdited, kNew},
        {"line added",
         Replaced(good, "# end", "\"a\" = +5\n\"b\" = .5\n\"c\" = 5.\n\"d\" = 1e3\n\"e\" = -2E-1\n# end"),
         DecodeStatus::HandEdited,
         {{"day", 4},
          {"musicVolume", 0.25f},
          {"story.seen-intro_1", 1},
          {"a", 5},
          {"b", 0.5f},
          {"c", 5.0f},
          {"d", 1000.0f},
          {"e", -0.2f}}},
    };
    for (const Case& c : cases) {
        Values values;
        FilePrefsStorage::DecodeResult result = FilePrefsStorage::Decode(c.text, "prefs.toml", values);
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.message;
        EXPECT_EQ(values, c.values) << c.name;
        if (c.status == DecodeStatus::HandEdited) {
            EXPECT_NE(result.message.find("edited by hand"), std::string::npos) << c.name;
        }
    }
}

// One unreadable line rejects the whole text, so a damaged file cannot be loaded in part. The
// message gives the line number and the reason.
TEST(PrefsTextTest, ALineThatDoesNotParseMakesTheFileCorrupt) {
    const std::string good = FilePrefsStorage::Encode(kOld);
    struct Case {
        std::string line;  // put in as line 2
        const char* message;
    };
    const Case cases[] = {
        {"\"day\" = 12x", "prefs.toml:2: the value of \"day\" is \"12x\", not a number"},
        {"\"v\" = nan", "not a finite number"},
        {"\"v\" = -inf", "not a finite number"},
        {"\"v\" = 1e39", "out of range"},
        {"\"n\" = 3000000000", "out of range"},
        {"\"day\" = 5", "prefs.toml:3: \"day\" is set twice"},
        {"\"a b\" = 1", "bad key \"a b\""},
        {"x\x01y = 1", "bad key \"x\\x01y\""},
        {"day 5", "'=' expected"},
        {"\"day = 5", "closing quote"},
        {"\"x\" =", "is missing"},
        {"\"x\" = 1 2", "unexpected text"},
        {"[table]", "bad key"},
    };
    for (const Case& c : cases) {
        // The first line break is the one after the header, so the new line lands directly below
        // it.
        std::string text = Replaced(good, "\n", "\n" + c.line + "\n");
        Values values;
        FilePrefsStorage::DecodeResult result = FilePrefsStorage::Decode(text, "prefs.toml", values);
        EXPECT_EQ(result.status, DecodeStatus::Corrupt) << c.line;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << c.line << " -> " << result.message;
        // The values read before the bad line must not be handed out.
        EXPECT_TRUE(values.empty()) << c.line;
    }
    Values values;
    EXPECT_EQ(FilePrefsStorage::Decode(good + "\"late\" = 1\n", "prefs.toml", values).status, DecodeStatus::Corrupt)
        << "values go above the end line";
    // Without the header line the text is not recognised as preferences, however well its one line
    // reads.
    EXPECT_EQ(FilePrefsStorage::Decode("\"day\" = 1\n", "prefs.toml", values).status, DecodeStatus::Corrupt);
}

TEST(PrefsTextTest, OnlyCompleteTextsAreAcceptedAndNoBytesCrashTheReader) {
    const std::string good = FilePrefsStorage::Encode(kNew);
    Values values;
    // Tries every cut from nothing up to two characters short of the end. With a text of 100
    // characters that is lengths 0 to 98. Length 99 loses only the final line break and is
    // accepted, so it is left out.
    for (std::size_t length = 0; length + 1 < good.size(); ++length) {
        EXPECT_EQ(FilePrefsStorage::Decode(good.substr(0, length), "p", values).status, DecodeStatus::Corrupt)
            << "cut at " << length;
    }

    std::mt19937 rng(2024);
    // Random text has no known right answer, so the check is on what must hold for any text: a
    // corrupt result leaves the map empty, and any other gives only valid keys and finite floats.
    // A fatal failure inside leaves only this lambda, which must return void for that.
    auto check = [&](const std::string& text) {
        FilePrefsStorage::DecodeResult result = FilePrefsStorage::Decode(text, "p", values);
        if (result.status == DecodeStatus::Corrupt) {
            ASSERT_TRUE(values.empty());
            return;
        }
        for (const auto& [key, value] : values) {
            ASSERT_TRUE(Prefs::IsValidKey(key)) << Prefs::Quoted(key);
            const float* f = std::get_if<float>(&value);
            ASSERT_TRUE(!f || std::isfinite(*f));
        }
    };
    for (int i = 0; i < 2000; ++i) {
        check(RandomBytes(rng, rng() % 300));
        // Purely random bytes fail at the header. With a proper header and end line around them,
        // they get as far as the code that reads lines.
        check("# kivalor preferences 1\n" + RandomBytes(rng, rng() % 100) + "\n# end: values=1 crc32=00000000\n");
        std::string mutated = good;
        // One to four small edits to a good text stay close to the real format and reach checks
        // that noise would miss. Each edit overwrites, inserts or removes one byte.
        for (int edits = 1 + static_cast<int>(rng() % 4); edits > 0; --edits) {
            std::size_t at = rng() % mutated.size();
            switch (rng() % 3) {
                case 0:
                    mutated[at] = static_cast<char>(rng() & 0xFF);
                    break;
                case 1:
                    mutated.insert(at, 1, static_cast<char>(rng() & 0xFF));
                    break;
                default:
                    mutated.erase(at, 1);
                    break;
            }
            // The next edit takes a remainder by the size, which must not be zero.
            if (mutated.empty()) mutated = good;
        }
        check(mutated);
    }
}

#ifdef __EMSCRIPTEN__
TEST(WebPrefsStorageTest, KeepsGenerationsAndSetsBadTextAsideInLocalStorage) {
    LogCapture log;
    InstallFakeLocalStorage();
    WebPrefsStorage storage;
    Values values;
    EXPECT_EQ(storage.Load(values).status, Status::Fresh);
    ASSERT_TRUE(storage.Save(kOld).ok);
    // Two saves are needed so that the first one's values become the previous generation, which
    // the recovery below falls back on.
    ASSERT_TRUE(storage.Save(kNew).ok);
    EXPECT_EQ(storage.Load(values).status, Status::Loaded);
    EXPECT_EQ(values, kNew);

    // A text C strings cannot hold (it has a NUL in it) is set aside exactly as it was.
    PutBadTextInLocalStorage();
    EXPECT_EQ(storage.Load(values).status, Status::Recovered);
    EXPECT_EQ(values, kOld);
    EXPECT_TRUE(BadTextIsSetAside());
    // In place of a file name the message gives the storage key, followed by the line number.
    EXPECT_TRUE(log.Has(LogKind::Error, "kivalor.prefs:1:")) << log.All();

    FillLocalStorage();
    // The exception thrown by setItem has to be caught on the JavaScript side and come back as a
    // failed save.
    EXPECT_FALSE(storage.Save(kThird).ok);
    EXPECT_TRUE(log.Has(LogKind::Error, "unavailable or full")) << log.All();
    RemoveLocalStorage();
    EXPECT_EQ(storage.Load(values).status, Status::Defaults) << "no storage at all is not a crash";
}
#endif

}  // namespace
