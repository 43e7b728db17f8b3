/*
 * Locates the game's folders from paths around the running program. ProgramFolder asks Linux's
 * /proc where the executable is, the two builders hang a name on that answer, and First probes a
 * caller's list in order. An unknown program folder travels on as an empty string, which First
 * leaves out of both the search and the tried list that NotFoundMessage prints.
 */
#include "engine/GameFolders.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::string GameFolders::ProgramFolder() {
#if defined(__EMSCRIPTEN__)
    return {};
#else
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
#endif
}

std::string GameFolders::NextToProgram(std::string_view name) {
    std::string program = ProgramFolder();
    return program.empty() ? std::string() : (std::filesystem::path(program) / name).string();
}

std::string GameFolders::Installed(std::string_view name) {
    std::string program = ProgramFolder();
    if (program.empty()) return {};
    // Normalising works on the text alone: from /opt/g/bin, the name data gives
    // /opt/g/share/kivalor/data.
    return (std::filesystem::path(program) / kInstalledShare / name).lexically_normal().string();
}

GameFolders::Found GameFolders::First(const std::vector<std::string>& candidates, std::string_view probe) {
    Found found;
    for (const std::string& candidate : candidates) {
        if (candidate.empty()) continue;
        found.tried.push_back(candidate);
        std::error_code ec;
        std::filesystem::path look =
            probe.empty() ? std::filesystem::path(candidate) : std::filesystem::path(candidate) / probe;
        // With ec passed, an unreadable or missing path counts as no match instead of throwing.
        if (std::filesystem::is_directory(look, ec)) {
            found.folder = candidate;
            return found;
        }
    }
    return found;
}

std::string GameFolders::NotFoundMessage(std::string_view what, const Found& search) {
    std::string text = "can't find the game's " + std::string(what) + ": tried ";
    for (std::size_t i = 0; i < search.tried.size(); ++i) {
        // Three places read "A, B and C", two read "A and B".
        if (i > 0) text += i + 1 == search.tried.size() ? " and " : ", ";
        text += search.tried[i];
    }
    if (search.tried.empty()) text += "nowhere";
    return text + " (install the game again, or run it from its build folder or the repository)";
}

}  // namespace engine
