/*
 * Picks a lane for a wave record in falling order of preference: the lane of an earlier record,
 * the lane of the enemy before, then a random one from the pool, which it keeps from running
 * empty.
 */
#include "battle/LanePool.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"

namespace kivalor {

LanePool::LanePool(int excludedLane) : excluded(excludedLane) { Fill(0); }

void LanePool::Fill(int alsoExcluded) {
    lanes.clear();
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (lane != excluded && lane != alsoExcluded) lanes.push_back(lane);
    }
}

int LanePool::Choose(const std::vector<EnemySpawnInfo>& wave, int index, int previousLane) {
    const EnemySpawnInfo& record = wave[static_cast<std::size_t>(index)];
    int lane = 0;
    if (record.repeatOtherLane && record.repeatLaneFrom >= 0 && record.repeatLaneFrom < index) {
        lane = wave[static_cast<std::size_t>(record.repeatLaneFrom)].chosenLane;
    } else if (record.repeatOtherLane) {
        engine::Log::WarningOnce("repeatLaneFrom" + std::to_string(record.repeatLaneFrom),
                                 "a wave record repeats the lane of record " + std::to_string(record.repeatLaneFrom) +
                                     ", which is not an earlier one; it gets a random lane");
    }
    // A record that asked for a repeat skips this step even when the repeat gave no lane, and goes
    // to the random draw.
    if (lane == 0 && record.sameLaneAsPrevious && !record.repeatOtherLane) lane = previousLane;
    if (lane < 1 || lane > kLanes) {
        lane = lanes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lanes.size())))];
    }
    Remove(lane);
    return lane;
}

void LanePool::Remove(int lane) {
    auto it = std::find(lanes.begin(), lanes.end(), lane);
    if (it == lanes.end()) return;
    lanes.erase(it);
    // Refilling at once keeps the pool ready for the next draw: with no excluded lane, taking 3
    // from {3} leaves {1, 2, 4, 5}.
    if (lanes.empty()) Fill(lane);
}

}  // namespace kivalor
