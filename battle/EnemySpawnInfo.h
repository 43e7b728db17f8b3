#pragma once
// One enemy of a wave as the designers wrote it: which template, how long after the one before it
// comes, and how its lane is chosen.
#include <string>

namespace kivalor {

struct EnemySpawnInfo {
    std::string prefab;  // the enemy template's id ("soldier", "heavy", ...)
    // Seconds after the enemy before it in the same wave (the first: after the sending starts).
    float wait = 0;
    // Enter on the lane of the enemy sent just before (also across waves).
    bool sameLaneAsPrevious = false;
    // Enter on the lane chosen for enemy number repeatLaneFrom of the same wave (an earlier one).
    bool repeatOtherLane = false;
    int repeatLaneFrom = 0;
    // Written when the enemy is sent: the lane it got.
    int chosenLane = 0;
    // The fixed lane of scripted and arrow sendings, or with laneR > 0 a random lane lane..laneR.
    int lane = 3;
    int laneR = 0;
};

}  // namespace kivalor
