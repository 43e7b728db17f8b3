/*
 * Settles on one asset folder and turns relative names into paths below it. The folder is chosen
 * once, by SetRoot or else by a search at the first call of Root, and kept in file-level
 * variables, so a search result stays in force until SetRoot replaces it. Path checks each name
 * with IsSafeRelative before joining it to the root. Missing runs a fresh search instead of
 * reading the stored folder, so it can tell a found folder from a mere fallback.
 */
#include "engine/Assets.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/GameFolders.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::string gRoot;
bool gRootChosen = false;
bool gRootGiven = false;  // by SetRoot rather than found

std::string DefaultRoot() {
#if defined(__EMSCRIPTEN__)
    [[maybe_unused]] std::error_code ec;
#if defined(KIVALOR_DEV_ASSET_ROOT)
    // A test program under node reads the assets its own build tree made.
    if (std::filesystem::is_directory(KIVALOR_DEV_ASSET_ROOT, ec)) return KIVALOR_DEV_ASSET_ROOT;
#endif
    return "/assets";  // where the page's bundle puts them
#else
    const std::string found = Assets::Search().folder;
    if (!found.empty()) return found;
    // Reached when no candidate holds fonts/: Root still gets a path to use, and Missing is what
    // reports the failure.
    const std::string beside = GameFolders::NextToProgram("assets");
    return beside.empty() ? std::string("assets") : beside;
#endif
}

}  // namespace

void Assets::SetRoot(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    gRoot = std::move(path);
    gRootChosen = true;
    gRootGiven = true;
}

const std::string& Assets::Root() {
    if (!gRootChosen) {
        gRoot = DefaultRoot();
        gRootChosen = true;
    }
    return gRoot;
}

GameFolders::Found Assets::Search() {
    std::vector<std::string> candidates{GameFolders::Installed("assets")};
#if defined(KIVALOR_DEV_ASSET_ROOT)
    candidates.emplace_back(KIVALOR_DEV_ASSET_ROOT);
#endif
    candidates.push_back(GameFolders::NextToProgram("assets"));
    return GameFolders::First(candidates, "fonts");
}

std::string Assets::Missing() {
#if defined(__EMSCRIPTEN__)
    return {};  // the page's bundle always has them
#else
    if (gRootGiven) return {};  // a folder the caller chose
    GameFolders::Found search = Assets::Search();
    return search.folder.empty() ? GameFolders::NotFoundMessage("assets (a folder with fonts/ in it)", search)
                                 : std::string();
#endif
}

bool Assets::IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes. For "a/" the last turn
    // looks at an empty part at start 2, the size, and then the loop ends.
    while (start <= relative.size()) {
        std::size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string Assets::Path(std::string_view relative) {
    if (!IsSafeRelative(relative)) {
        Log::Error("asset path '" + std::string(relative) + "' is refused: it must stay inside the asset folder");
        return {};
    }
    return Root() + "/" + std::string(relative);
}

}  // namespace engine
