// Finding the game's folders: the first candidate holding the probe wins, the others are left
// untried; a search that finds nothing names every place it looked; an installed game's folders are
// found from the program's own folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/GameFolders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh temporary folder of its own, so the candidates that exist are the
// ones it made.
class GameFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kivalor-folders-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself with the name it chose, so `root` can only
        // be taken from `pattern` after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }
    // Creates the missing parents as well: "installed/days" makes both folders. At only builds the
    // path, for places that must not exist or aren't folders.
    std::string Make(const std::string& relative) {
        fs::create_directories(root / relative);
        return (root / relative).string();
    }
    std::string At(const std::string& relative) const { return (root / relative).string(); }

    fs::path root;
};

TEST_F(GameFoldersTest, TheFirstCandidateHoldingTheProbeWins) {
    Make("installed/days");
    Make("working/days");
    Make("no-days");  // a folder of that name without the game's files in it is passed over
    fs::create_directories(root);
    { std::ofstream(At("file-days")) << "x"; }  // a file is not a folder
    struct Case {
        const char* what;
        std::vector<std::string> candidates;
        std::string found;
        std::size_t tried;
    };
    // An empty candidate is skipped and not counted: "", missing and working give 2 tried, not 3.
    // The count also shows that the search ends at the first hit, as "working" goes untried in the
    // first case.
    const Case cases[] = {
        {"the first one", {At("installed"), At("working")}, At("installed"), 1},
        {"past a missing one and an unknown one", {"", At("missing"), At("working")}, At("working"), 2},
        {"past a folder without the probe", {At("no-days"), At("working")}, At("working"), 2},
        {"none", {At("no-days"), At("missing")}, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolders::Found found = GameFolders::First(c.candidates, "days");
        EXPECT_EQ(found.folder, c.found);
        EXPECT_EQ(found.tried.size(), c.tried);
    }
    EXPECT_EQ(GameFolders::First({At("no-days")}, "").folder, At("no-days")) << "no probe: the folder alone";
    EXPECT_EQ(GameFolders::First({At("file-days")}, "").folder, "") << "a file is not a folder";
}

TEST_F(GameFoldersTest, ASearchThatFindsNothingNamesEveryPlaceTried) {
    // The empty candidate between a and b must leave no gap in the list the message gives.
    GameFolders::Found found = GameFolders::First({At("a"), "", At("b"), At("c")}, "days");
    std::string message = GameFolders::NotFoundMessage("data", found);
    EXPECT_NE(message.find("can't find the game's data: tried " + At("a") + ", " + At("b") + " and " + At("c")),
              std::string::npos)
        << message;
    EXPECT_NE(GameFolders::NotFoundMessage("data", {}).find("tried nowhere"), std::string::npos);
}

TEST(GameFolders, AnInstalledGameKeepsItsFilesInShareBesideItsProgramsFolder) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "the browser's game has no program folder: its files are in its bundle";
#endif
    const fs::path program = GameFolders::ProgramFolder();
    ASSERT_FALSE(program.empty());
    // The test program's own file serves as the proof that the folder is the right one, so
    // renaming that program breaks this check.
    EXPECT_TRUE(fs::exists(program / "engine_tests")) << program;
    // The share folder lies beside the program's folder, not inside it: a program in /opt/bin has
    // its files under /opt/share.
    EXPECT_EQ(GameFolders::Installed("data"), (program.parent_path() / "share/kivalor/data").string());
    EXPECT_EQ(GameFolders::NextToProgram("assets"), (program / "assets").string());
}

}  // namespace
}  // namespace engine
