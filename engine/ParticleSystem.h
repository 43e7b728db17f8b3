#pragma once
// A particle effect simulated on the CPU each frame: poison clouds, flames, wind, dust trails,
// sparks. It plays for a duration (or loops), emits at a rate and in bursts from a shape, moves its
// particles under gravity, ages and fades them, and can let them hit colliders. Each effect has its
// own random sequence, seeded from the game's random source when it starts playing, so a run
// replays exactly.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/FloatCurve.h"
#include "engine/Gradient.h"
#include "engine/Material.h"
#include "engine/ParticleSettings.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Vec3.h"

namespace engine {

class ParticleCollisionQuery;

class ParticleSystem : public Copyable<ParticleSystem, Renderer> {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct Particle {
        Vec3 position;  // in the simulation space
        Vec3 previous;  // where it was before this frame's move
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float startSize = 1;
        float rotation = 0;  // degrees
        float angularVelocity = 0;
        Color startColor;
    };

    // ---- main ----
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    MinMaxFloat startLifetime = 5;
    MinMaxFloat startSpeed = 5;
    MinMaxFloat startSize = 1;
    MinMaxFloat startRotation = 0;     // degrees
    MinMaxFloat angularVelocity = 0;   // degrees per second
    MinMaxColor startColor;
    float gravityModifier = 0;         // times 9.81 units/s² downwards
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool useUnscaledTime = false;      // runs on real time, through pauses
    int maxParticles = 1000;
    // ---- emission ----
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    // ---- over the particle's life (0 = born, 1 = dies) ----
    FloatCurve sizeOverLifetime;   // times the start size; no keys keeps it
    Gradient colorOverLifetime;    // times the start colour; no keys keeps it
    ParticleCollision collision;
    // ---- drawing ----
    const Sprite* sprite = nullptr;  // none draws plain squares
    Material material;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem&) = default;
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    ~ParticleSystem() override;

    // Starts playing from the beginning unless it is playing already. withChildren also starts the
    // effects on the (active) objects below.
    void Play(bool withChildren = true);
    // Stops emitting; live particles age out, or vanish at once with StopEmittingAndClear.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes the live particles; emitting goes on if it was.
    void Clear(bool withChildren = true);
    // Emits count particles now, whether playing or not.
    void Emit(int count);

    bool IsPlaying() const { return run.playing; }
    bool IsEmitting() const { return run.emitting; }
    // Playing, or particles still alive.
    bool IsAlive() const { return run.playing || !run.particles.empty(); }
    std::size_t ParticleCount() const { return run.particles.size(); }
    const std::vector<Particle>& Particles() const { return run.particles; }
    // Seconds into the current cycle.
    float Time() const { return run.time; }

    // One frame of simulation (the render system calls it in the Animate phase).
    void Simulate(float gameStep, float realStep);
    void AppendDraw(DrawList& list, const RenderContext& context) const override;

    // Every attached effect, in attach order.
    static const std::vector<ParticleSystem*>& All();
    static std::size_t AllCount();
    static ParticleSystem* AllAt(std::size_t index);
    // Where collisions are tested: the physics world unless another is set; null puts it back.
    static void SetCollisionQuery(ParticleCollisionQuery* query);
    static ParticleCollisionQuery* CollisionQuery();

protected:
    void OnAttach() override;
    void OnDetach() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The state of a run. A copy of an effect starts fresh: it does not take over live particles.
    struct RunState {
        std::vector<Particle> particles;
        float time = 0;
        float emitCarry = 0;
        bool playing = false;
        bool emitting = false;
        std::uint64_t rng = 0x9E3779B97F4A7C15ull;

        RunState() = default;
        RunState(const RunState&) {}
        RunState& operator=(const RunState&) = delete;
    };

    void EmitOver(float from, float to, float step);
    void Spawn();
    void Collide();
    float NextUnit();
    void Unregister();

    RunState run;
    RegistrationSlot slot;
};

}  // namespace engine
