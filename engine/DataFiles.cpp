/*
 * Tries a fixed list of places for the data folder and builds every data path under the one found;
 * the root is settled once per process, while Missing searches again at each call.
 */
#include "engine/DataFiles.h"

#include <vector>

namespace engine {

GameFolders::Found DataFiles::Search() {
    std::vector<std::string> candidates;
#if defined(__EMSCRIPTEN__)
    candidates.emplace_back("/data");
#endif
    candidates.push_back(GameFolders::Installed("data"));
    candidates.emplace_back("data");
#if defined(KIVALOR_DEV_DATA_ROOT)
    candidates.emplace_back(KIVALOR_DEV_DATA_ROOT);
#endif
    candidates.push_back(GameFolders::NextToProgram("data"));
    return GameFolders::First(candidates, "days");
}

std::string DataFiles::Root() {
    // Computed on the first call only, so a folder that turns up later doesn't change the root.
    static const std::string root = [] {
        std::string found = Search().folder;
        return found.empty() ? std::string("data") : found;
    }();
    return root;
}

std::string DataFiles::Path(std::string_view relative) { return Root() + "/" + std::string(relative); }

std::string DataFiles::Missing() {
    GameFolders::Found search = Search();
    return search.folder.empty() ? GameFolders::NotFoundMessage("data (a folder with days/ in it)", search)
                                 : std::string();
}

}  // namespace engine
