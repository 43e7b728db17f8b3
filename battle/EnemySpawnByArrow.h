#pragma once
// The enemy-making half of an alarm arrow that runs in along its lane: when its run-in animation ends
// it creates the enemy it carries at the lane's right edge and goes away.
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace kivalor {

class EnemySpawnByArrow : public engine::Copyable<EnemySpawnByArrow> {
public:
    std::string myPrefab;  // the enemy template's id
    int myLane = -1;       // -1 until set: the arrow is a plain alarm

    void SetArrowSpawn(std::string templateId, int lane);
    // Called by the run-in animation at its end.
    void SpawnEnemy();
    void OnAnimationEvent(std::string_view eventName) override;
};

}  // namespace kivalor
