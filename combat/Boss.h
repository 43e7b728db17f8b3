#pragma once
// The steam machine of the last day. For now it holds the lane the spawner sends its escorts around;
// it grows with the boss.
#include "combat/HealthControl.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Slider.h"

namespace kivalor {

class Boss : public engine::Component {
public:
    static inline engine::Handle<Boss> instance;
    int myLane = 3;
    // The boss's health bar at the top of the screen (0..1), which its health mirrors.
    engine::Handle<engine::Slider> bossLifeBar;

    // The Emerald's lava: each touch costs the machine a little, where it kills a soldier.
    static constexpr float kLavaDamage = 30;

    void OnCreate() override { instance = this; }
    void LavaDmg() {
        if (HealthControl* health = GetComponent<HealthControl>()) health->TakeDamage(kLavaDamage);
    }
};

}  // namespace kivalor
