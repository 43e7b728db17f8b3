#include "content/TestEnemy.h"

#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace kivalor {

void TestEnemy::OnUpdate() {
    if (!arrived && !GameStatus::gameOver) Walk();
}

void TestEnemy::OnLateUpdate() {
    Enemy::OnLateUpdate();
    if (arrived || transform().Position().x >= kCaveMouthX) return;
    arrived = true;
    if (!takesLife) {
        gameObject().GetScene().Destroy(gameObject());
        return;
    }
    // Past the grid it no longer stands on its lane; it still counts as alive.
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->RemoveEnemyOnLane(*this, myLane, false);
    myLane = 0;
    if (GameStatus* status = GameStatus::instance.Get()) status->TakeLife();
}

}  // namespace kivalor
