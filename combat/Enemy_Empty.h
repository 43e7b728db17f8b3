#pragma once
// An enemy that is nothing but an entry in the lane registry: an invisible target the new-defender
// cut-scene puts on a lane so that a freshly hatched dragon has something to aim at. It is counted
// alive for as long as it exists; its owner destroys it.
#include "combat/Enemy.h"

namespace kivalor {

class Enemy_Empty : public engine::Copyable<Enemy_Empty, Enemy> {
public:
    // It never moves.
    void OnCreate() override { emptyEnemy = true; }
    // Only the registry, on its template's lane: no bar, buff, shield, shout or sorting.
    void OnFirstFrame() override { EnterRegistry(); }
    void PlayRandomShout() override {}
    void PlayRandomDeath() override {}
    void OnDestroy() override;
};

}  // namespace kivalor
