#pragma once
// How a wave's enemies are given their lanes: a record may repeat an earlier record's lane or follow
// the enemy sent before it; otherwise it draws from a pool of lanes that goes round all five before
// one repeats and never gives the same lane twice in a row.
#include <vector>

#include "battle/EnemySpawnInfo.h"

namespace kivalor {

class LanePool {
public:
    static constexpr int kLanes = 5;

    // A full pool of lanes 1 to 5, less `excludedLane` (the boss's lane) in it and in every refill.
    explicit LanePool(int excludedLane = 0);

    // The lane for record `index` of a wave, taken out of the pool; `previousLane` is the lane of the
    // enemy sent just before (0 before the first of the day).
    int Choose(const std::vector<EnemySpawnInfo>& wave, int index, int previousLane);
    // Takes a lane out; an emptied pool refills with every lane but this one (and the excluded one).
    void Remove(int lane);
    const std::vector<int>& Lanes() const { return lanes; }

private:
    void Fill(int alsoExcluded);

    std::vector<int> lanes;
    int excluded;
};

}  // namespace kivalor
