#pragma once
// One wave of a day: a pause before it is announced and its enemies in order of entry.
#include <string>
#include <vector>

#include "battle/EnemySpawnInfo.h"

namespace kivalor {

struct EnemyWaveInfo {
    static constexpr int kMaxEnemies = 30;  // one alarm slot each

    std::string name = "Wave";  // for the designers; never shown
    // Pause between the end of the previous wave's sending and this wave's announcement. The bar
    // counts it for every wave; the schedule waits the day's lead-in before its first wave instead.
    float waitBeforeStart = 0;
    std::vector<EnemySpawnInfo> enemies;
};

}  // namespace kivalor
