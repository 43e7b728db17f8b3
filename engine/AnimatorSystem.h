#pragma once
// Advances every running animator of the scene once a frame, in the Animate phase (after
// sequences), in the order the animators were added: scaled ones by the game step, unscaled ones
// by the real step.
#include <cstddef>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Handle.h"

namespace engine {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    void Animate(Scene& scene, float gameStep, float realStep) override;

    // ---- the animators' side (Animator calls these as it is added to and freed from its object) ----
    static void Track(Animator& animator);
    static void Untrack(Animator& animator);
    static std::size_t TrackedCount();

private:
    std::vector<Handle<Animator>> batch;  // this frame's animators; kept to reuse its memory
};

}  // namespace engine
