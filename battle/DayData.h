#pragma once
// What a day's data file says about the day: its waves, when night falls, how it ends and what the
// player starts with.
#include <string>
#include <vector>

#include "battle/EnemyWaveInfo.h"

namespace kivalor {

struct DayData {
    static constexpr int kNoNight = 99;

    int day = 0;
    std::string source;  // the file it came from, for messages
    std::vector<EnemyWaveInfo> waves;
    float waitBeforeFirstWave = 0;
    // Index of the first wave that comes at night: 0 makes the whole day a night, 99 means none.
    int firstNightWave = kNoNight;
    bool dawnAtEnd = false;       // day breaks again when the day is won
    std::string successDialogue;  // key of the success window's text
    int successDialogueLine = 0;  // its line in the file, for messages
    int startingMeat = 0;
    std::vector<int> defenderButtons;  // the dragon kinds the bar offers, in kind order (0 Plant ... 5 Topaz)
    // Squares that hold a stone egg when the day opens: column 1 to 9, lane 1 to 5.
    struct Square {
        int column = 0;
        int lane = 0;
        bool operator==(const Square&) const = default;
    };
    std::vector<Square> stoneEggs;
};

}  // namespace kivalor
