#pragma once
// A stand-in foot soldier for the days until the combat core's soldiers take over the "soldier" and
// "heavy" templates: it walks left along its lane at its template's speed and, when it passes the
// cave's mouth (x = 0), costs the day its life and stops there. Enemies of the benchmark leave the
// field there instead.
#include "combat/Enemy.h"

namespace kivalor {

class TestEnemy : public Enemy {
public:
    static constexpr float kCaveMouthX = 0;

    bool takesLife = true;  // false: it just leaves the field at the cave

    void OnUpdate() override;
    void OnLateUpdate() override;
    void PlayRandomShout() override {}
    void PlayRandomDeath() override {}

private:
    bool arrived = false;
};

}  // namespace kivalor
