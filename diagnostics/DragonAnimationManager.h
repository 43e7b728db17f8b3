#pragma once
// The animation test panel's driver: its buttons play one motion on every dragon it holds, so the
// rigs can be looked at side by side. All of them breathe at the start, and idle puts a fallen one
// back on its feet too (a rig with an idle state plays it outright); the hurt button picks one of
// the two flinches for each dragon at random. A rig without a motion's trigger sits that one out.
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace kivalor {

class DragonAnimationManager : public engine::Copyable<DragonAnimationManager> {
public:
    // The triggers each button sets, as the rigs name them.
    struct Triggers {
        std::string idle = "idle";
        std::string attack = "attack1";
        std::string run = "run";
        std::string hurt1 = "hurt1";
        std::string hurt2 = "hurt2";
        std::string dead = "dead";
    };

    // The animated objects it drives.
    std::vector<engine::Handle<engine::Animator>> objects;
    Triggers triggers;

    void OnFirstFrame() override { Idle(); }

    void Idle();
    void Attack() { SetOnAll(triggers.attack); }
    void Run() { SetOnAll(triggers.run); }
    void Hurt();
    void Dead() { SetOnAll(triggers.dead); }

private:
    void SetOnAll(const std::string& trigger);
};

}  // namespace kivalor
