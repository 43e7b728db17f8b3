/*
 * Defines a minimal enemy for tests: a template builder, a walk in OnUpdate, and an arrival check
 * in OnLateUpdate, after that frame's step. Arrival sets a flag that ends both.
 */
#include "content/TestEnemy.h"

#include "battle/EnemySpawner.h"
#include "battle/GameStatus.h"
#include "battle/Templates.h"
#include "combat/HealthControl.h"
#include "content/PlaceholderArt.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace kivalor {

// Speed and health are captured by value because the builder runs later, for each enemy made.
void TestEnemy::RegisterTemplate(const std::string& id, float speed, float health) {
    engine::Prefab prefab(id, [speed, health](engine::GameObject& root) {
        root.SetTag("Enemy");
        root.AddComponent<TestEnemy>().baseMoveSpeed = speed;
        auto& life = root.AddComponent<HealthControl>();
        life.SetMax(health);
        Enemy::WireHealth(life);
        engine::GameObject& body = root.GetScene().CreateObject("Body", &root);
        body.transform().SetLocalScale({0.45f, 0.8f, 1});
        body.AddComponent<engine::SpriteRenderer>(&PlaceholderArt::Square()).color =
            engine::Color::FromBytes(150, 60, 50);
    });
    Templates::Register(id, TemplateInfo{std::move(prefab), false});
}

void TestEnemy::OnUpdate() {
    if (!arrived && !GameStatus::gameOver) Walk();
}

// The base class's work goes on after arrival. The flag is set before the life is taken, so one
// enemy costs one life, and myLane is cleared only after the spawner has used it.
void TestEnemy::OnLateUpdate() {
    Enemy::OnLateUpdate();
    if (arrived || transform().Position().x >= kCaveMouthX) return;
    arrived = true;
    // Past the grid it no longer stands on its lane; it still counts as alive.
    if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->RemoveEnemyOnLane(*this, myLane, false);
    myLane = 0;
    if (GameStatus* status = GameStatus::instance.Get()) status->TakeLife();
}

}  // namespace kivalor
