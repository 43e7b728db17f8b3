#pragma once
// Finding the game's own folders (its data, its built assets) among the places a copy of the game can
// keep them: an installed game (PREFIX/bin/kivalor with its files in PREFIX/share/kivalor), the
// repository or a build tree. The first candidate that exists wins; when none does, the message
// names every place tried, so a broken install says where it looked.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameFolders {
public:
    // Where an installed game keeps its files, relative to its program's folder.
    static constexpr std::string_view kInstalledShare = "../share/kivalor";

    // The running program's folder ("" when it can't be told, e.g. in the browser).
    static std::string ProgramFolder();
    // ProgramFolder()/NAME; "" when the program's folder is unknown.
    static std::string NextToProgram(std::string_view name);
    // ProgramFolder()/../share/kivalor/NAME, normalised; "" when the program's folder is unknown.
    static std::string Installed(std::string_view name);

    struct Found {
        std::string folder;  // the first candidate holding `probe`; "" when none does
        std::vector<std::string> tried;
    };
    // The first of the candidates that is a folder holding `probe` (a folder itself; "" for the
    // candidate alone). Empty candidates are skipped.
    static Found First(const std::vector<std::string>& candidates, std::string_view probe);
    // "can't find the game's WHAT: tried A, B and C (...)" for a search that found nothing.
    static std::string NotFoundMessage(std::string_view what, const Found& search);
};

}  // namespace engine
