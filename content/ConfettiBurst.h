#pragma once
// The confetti of a celebration as scene content: one burst (a pop of paper scraps in the dragons'
// colours, a puff of sparkles, falling and spinning for about two seconds) and the Confetti
// component that sends burst after burst with its poof.
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}

namespace kivalor {

class Confetti;

class ConfettiBurst {
public:
    // Over the field's characters and its alarm arrows, under the mascot and the interface.
    static constexpr int kOrder = 95;
    static constexpr const char* kPoofClip = "poof";

    static engine::Prefab Burst();
    // Adds a Confetti to the object with the burst and its sound; it waits for StartConfetti.
    static Confetti& AddTo(engine::GameObject& object);
};

}  // namespace kivalor
