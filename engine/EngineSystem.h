#pragma once
// A service that takes part in the frame (physics, pointer routing, animators, drawing, audio).
// The engine calls the systems in the order they were added, at fixed points of each frame.
namespace engine {

class DebugOverlay;
class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After input is read, before anything else; only when the frame's game step is above 0.
    virtual void PhysicsStep(Scene& /*scene*/, float /*gameStep*/) {}
    // Pointer and touch events to widgets and colliders.
    virtual void PointerEvents(Scene& /*scene*/) {}
    // After updates and sequences: animators, particles, audio players.
    virtual void Animate(Scene& /*scene*/, float /*gameStep*/, float /*realStep*/) {}
    // After the frame's destroys.
    virtual void EndFrame(Scene& /*scene*/) {}
    // Drawing a frame (the window backend; the headless one records).
    virtual void Render(Scene& /*scene*/, const DebugOverlay& /*overlay*/) {}
    // The scene is about to be replaced.
    virtual void SceneUnloading(Scene& /*scene*/) {}
    // A new scene has been built.
    virtual void SceneLoaded(Scene& /*scene*/) {}
};

}  // namespace engine
