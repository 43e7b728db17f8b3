/*
 * Turns relative asset names into full paths under one root folder. The root is either set by
 * SetRoot or worked out on the first call to Root, then kept. Path checks each name with
 * IsSafeRelative before joining it to the root.
 */
#include "engine/Assets.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

std::string gRoot;
// Separate from gRoot, so that even an empty root counts as chosen.
bool gRootChosen = false;

std::string DefaultRoot() {
    [[maybe_unused]] std::error_code ec;
#if defined(KIVALOR_DEV_ASSET_ROOT)
    // A development build (and its tests, natively or under node) reads the assets its own build
    // tree made.
    if (std::filesystem::is_directory(KIVALOR_DEV_ASSET_ROOT, ec)) return KIVALOR_DEV_ASSET_ROOT;
#endif
#if defined(__EMSCRIPTEN__)
    return "/assets";  // where the page's bundle puts them
#else
    // The error_code form reports failure without throwing; the fallback is then relative to the
    // working directory.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return (exe.parent_path() / "assets").string();
    return "assets";
#endif
}

}  // namespace

// Trailing slashes go because Path adds its own: "data//" becomes "data". A lone "/" stays.
void Assets::SetRoot(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    gRoot = std::move(path);
    gRootChosen = true;
}

const std::string& Assets::Root() {
    if (!gRootChosen) {
        gRoot = DefaultRoot();
        gRootChosen = true;
    }
    return gRoot;
}

bool Assets::IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
    if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole parts between slashes: "fonts/../x" is refused at its second part, but
    // "a..b/x" passes.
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
