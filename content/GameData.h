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

    // data/days/dayNN.toml.
    static std::string DayFile(int day);
    // Loads everything, once per process; returns every problem found as "file:line: message"
    // (empty when all is well; the same list on later calls).
    static std::vector<std::string> LoadAll();
};

}  // namespace kivalor
