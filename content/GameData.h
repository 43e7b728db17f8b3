#pragma once
// Loads the designers' data every scene relies on (animation rigs, sound presets, the stand-in enemy
// templates and the thirty days) before the first scene is built, and checks it for
// `kivalor --check-data`.
#include <string>
#include <string_view>
#include <vector>

namespace kivalor {

class GameData {
public:
    static constexpr int kDays = 30;

    // The folder the data files are read from: "data" in the working folder natively (the repository,
    // or a folder laid out like it), "/data" in the browser bundle.
    static std::string Root();
    // A data file's path: Root() + "/" + relative.
    static std::string Path(std::string_view relative);
    // data/days/dayNN.toml.
    static std::string DayFile(int day);
    // Loads everything, once per process; returns every problem found as "file:line: message"
    // (empty when all is well; the same list on later calls).
    static std::vector<std::string> LoadAll();
};

}  // namespace kivalor
