#pragma once
// Loads the designers' data every scene relies on (animation rigs, sound presets) before the first
// scene is built, and checks it for `kivalor --check-data`.
#include <string>
#include <vector>

namespace kivalor {

class GameData {
public:
    // The folder the data files are read from ("data", next to the program's working folder).
    static std::string Root();
    // Loads everything; returns every problem found as "file:line: message" (empty when all is well).
    static std::vector<std::string> LoadAll();
};

}  // namespace kivalor
