#pragma once
// The test soldier: an enemy of the plainest kind for tests of the battle day. It walks left along
// its lane at its template's speed and, when it passes the cave's mouth (x = 0), costs the day its
// life and stops there; it never fights, shouts or cries.
#include <string>

#include "combat/Enemy.h"

namespace kivalor {

class TestEnemy : public Enemy {
public:
    static constexpr float kCaveMouthX = 0;

    // Registers a template of it under `id`, walking `speed` world units a second.
    static void RegisterTemplate(const std::string& id, float speed, float health);

    void OnUpdate() override;
    void OnLateUpdate() override;
    void PlayRandomShout() override {}
    void PlayRandomDeath() override {}

private:
    bool arrived = false;
};

}  // namespace kivalor
