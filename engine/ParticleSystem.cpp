/*
 * Runs and draws a particle effect. Play seeds the effect's own random numbers and starts its
 * clock; Simulate then emits for the time passed, ages and moves the particles, and lets Collide
 * handle hits, while AppendDraw turns what is left into triangles. Playing and emitting are
 * separate states: an effect that has finished emitting keeps playing until its last particle is
 * gone. Particles are stored in the object's space or in world space, as simulationSpace says, and
 * spawning, gravity, collisions and drawing each convert accordingly.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ParticleCollisionQuery.h"
#include "engine/PhysicsParticleQuery.h"
#include "engine/Random.h"
#include "engine/RegistrationList.h"
#include "engine/TextureRegistry.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
constexpr int kMaxWrapsPerFrame = 8;  // a frame longer than a few cycles emits at most this many

RegistrationList<ParticleSystem>& List() {
    static RegistrationList<ParticleSystem> list;
    return list;
}

// Not owned: an installed query must outlive its use here, or be replaced with null first.
ParticleCollisionQuery* gQuery = nullptr;  // null: the physics world

ParticleCollisionQuery& Query() {
    static PhysicsParticleQuery physics;
    return gQuery != nullptr ? *gQuery : physics;
}

// Positive degrees turn counter-clockwise, so up (0, 1) turned by 90 becomes (-1, 0).
Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * Mathf::kDeg2Rad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The whole generator state is the one number x, so the same seed gives the same draws again.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

ParticleSystem::~ParticleSystem() { Unregister(); }

const std::vector<ParticleSystem*>& ParticleSystem::All() { return List().Compact(); }
std::size_t ParticleSystem::AllCount() { return List().Size(); }
ParticleSystem* ParticleSystem::AllAt(std::size_t index) { return List().At(index); }

void ParticleSystem::SetCollisionQuery(ParticleCollisionQuery* query) { gQuery = query; }
ParticleCollisionQuery* ParticleSystem::CollisionQuery() { return &Query(); }

void ParticleSystem::OnAttach() {
    Renderer::OnAttach();
    List().Add(this, slot);
}

void ParticleSystem::OnDetach() {
    Renderer::OnDetach();
    Unregister();
}

void ParticleSystem::Unregister() { List().Remove(this, slot); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { Stop(false, StopBehavior::StopEmittingAndClear); }

float ParticleSystem::NextUnit() {
    // The top 24 bits fit a float exactly. Dividing by the largest 24-bit value gives 0 to 1 with
    // both ends included.
    return static_cast<float>(SplitMix(run.rng) >> 40) / static_cast<float>((1u << 24) - 1);
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // Each system found is called without children, so the walk is not repeated further down.
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(false)) ps->Play(false);
        return;
    }
    // Playing again while emitting changes nothing. An effect that has stopped emitting restarts,
    // and its old particles stay.
    if (run.playing && run.emitting) return;
    // Each start draws a new seed from the game's random source: effects started together differ,
    // and a run replays from its seed.
    run.rng = static_cast<std::uint64_t>(Random::Range(0, INT_MAX)) * 0x100000001B3ull;
    run.playing = true;
    run.emitting = true;
    run.time = 0;
    run.emitCarry = 0;
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    if (withChildren) {
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) ps->Stop(false, behavior);
        return;
    }
    // Particles that are not cleared live on: Simulate keeps moving them while the list is not
    // empty.
    run.playing = false;
    run.emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) run.particles.clear();
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) ps->Clear(false);
        return;
    }
    run.particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the limit new particles are dropped before any random number is drawn.
    if (static_cast<int>(run.particles.size()) >= maxParticles) return;
    // Where in the shape it starts and which way it goes, in the object's own space.
    Vec2 axis = Rotate({0, 1}, shape.rotation);
    // The axis turned a quarter clockwise: up (0, 1) gives right (1, 0).
    Vec2 side{axis.y, -axis.x};
    Vec2 pos;
    Vec2 dir = axis;
    switch (shape.kind) {
        case ParticleShape::Kind::Point:
            dir = Rotate({0, 1}, NextUnit() * 360.0f);
            break;
        case ParticleShape::Kind::Circle: {
            Vec2 out = Rotate({0, 1}, NextUnit() * 360.0f);
            // The square root spreads the starts evenly over the area; a plain draw would crowd
            // the middle. A draw of 0.25 gives half the radius, and that inner circle holds a
            // quarter of the area.
            float r = shape.fromEdge ? shape.radius : shape.radius * std::sqrt(NextUnit());
            pos = out * r;
            dir = out;
            break;
        }
        case ParticleShape::Kind::Box: {
            // One draw per statement: the order of the draws must not depend on the compiler.
            float across = NextUnit() - 0.5f;
            float along = NextUnit() - 0.5f;
            pos = side * (across * shape.boxSize.x) + axis * (along * shape.boxSize.y);
            break;
        }
        case ParticleShape::Kind::Cone: {
            // Rays fan out from behind the base: the farther from the middle, the more they lean.
            float lean = NextUnit() * 2.0f - 1.0f;
            // A positive angle leans to the left of the axis, so the start moves left as well and
            // the rays spread instead of crossing. With a radius of 2 and an angle of 25, a lean
            // of 1 starts 2 to the left and heads 25 degrees left.
            pos = side * (-lean * shape.radius);
            dir = Rotate(axis, lean * shape.angle);
            break;
        }
    }
    Particle p;
    // Kept above zero because age is divided by it later.
    p.lifetime = std::max(startLifetime.Pick(NextUnit()), 1e-4f);
    float speed = startSpeed.Pick(NextUnit());
    p.startSize = startSize.Pick(NextUnit());
    p.rotation = startRotation.Pick(NextUnit());
    p.angularVelocity = angularVelocity.Pick(NextUnit());
    p.startColor = startColor.Pick(NextUnit());
    if (simulationSpace == ParticleSpace::World) {
        Affine2D world = transform().WorldMatrix();
        p.position = world.Apply({pos.x, pos.y, 0});
        // Normalized so that the object's scale moves the starting point but does not change the
        // speed.
        dir = world.ApplyVector(dir).Normalized();
    } else {
        p.position = {pos.x, pos.y, 0};
    }
    p.previous = p.position;
    p.velocity = dir * speed;
    run.particles.push_back(p);
}

void ParticleSystem::EmitOver(float from, float to, float step) {
    for (const ParticleBurst& b : bursts) {
        // The start counts and the end does not, so a burst at 0.5 fires once across the frames
        // 0.4 to 0.5 and 0.5 to 0.6. One at or past the end of the cycle does not fire.
        if (b.time >= from && b.time < to) Emit(b.count);
    }
    // The fraction is carried over: a rate of 10 with steps of 0.25 gives 2.5, so 2 are emitted,
    // and then 0.5 + 2.5 = 3.
    run.emitCarry += rateOverTime * step;
    int count = static_cast<int>(run.emitCarry);
    run.emitCarry -= static_cast<float>(count);
    Emit(count);
}

void ParticleSystem::Simulate(float gameStep, float realStep) {
    float dt = useUnscaledTime ? realStep : gameStep;
    // Also refuses a NaN step. A stopped effect is still simulated until its particles have run
    // out.
    if (!(dt > 0) || (!run.playing && run.particles.empty())) return;

    if (run.emitting) {
        // A duration of 0 would leave the loop below no time to use up in each round.
        float cycle = std::max(duration, 1e-3f);
        float from = run.time;
        float left = dt;
        // Splits the step at the ends of cycles. With a cycle of 1, a clock at 0.75 and a step of
        // 0.5, it emits over 0.75 to 1, then over 0 to 0.25, and leaves the clock at 0.25.
        for (int wraps = 0; left > 0 && run.emitting; ++wraps) {
            float to = from + left;
            if (to < cycle) {
                EmitOver(from, to, left);
                run.time = to;
                break;
            }
            EmitOver(from, cycle, cycle - from);
            left = to - cycle;
            from = 0;
            run.time = 0;
            if (!looping) {
                run.time = cycle;
                run.emitting = false;
            } else if (wraps >= kMaxWrapsPerFrame) {
                // The rest of a very long step is dropped, and the next one begins at the start of
                // a cycle.
                break;
            }
        }
    }

    // Age, move and retire.
    Vec2 gravity{0, -kGravity * gravityModifier};
    // Local velocities are in the object's space, so gravity is taken there through the inverse
    // matrix and still pulls down in the world when the object is turned.
    if (simulationSpace == ParticleSpace::Local && gravity.y != 0) {
        gravity = transform().WorldMatrix().Inverse().ApplyVector(gravity);
    }
    auto& ps = run.particles;
    ps.erase(std::remove_if(ps.begin(), ps.end(),
                            [&](Particle& p) {
                                // Particles emitted in this step also age by the whole of it, so
                                // one with a lifetime no longer than dt is never drawn.
                                p.age += dt;
                                if (p.age >= p.lifetime) return true;
                                // Collide puts a particle back here when it hits something.
                                p.previous = p.position;
                                p.velocity += gravity * dt;
                                p.position += Vec3(p.velocity * dt, 0);
                                p.rotation += p.angularVelocity * dt;
                                return false;
                            }),
             ps.end());

    if (collision.enabled) Collide();
    // Comes after the collisions, so an effect whose last particle dies in a hit ends in the same
    // step.
    if (!run.emitting && run.particles.empty()) run.playing = false;
}

void ParticleSystem::Collide() {
    ParticleCollisionQuery& query = Query();
    Affine2D world = transform().WorldMatrix();
    bool local = simulationSpace == ParticleSpace::Local;
    // Hit handlers may clear, emit or stop this effect: read the list afresh after each hit.
    for (std::size_t i = 0; i < run.particles.size(); ++i) {
        Particle p = run.particles[i];
        Vec2 centre = local ? world.Apply(p.position).XY() : p.position.XY();
        float size = p.startSize * sizeOverLifetime.Evaluate(p.age / p.lifetime);
        ParticleHit hit;
        if (!query.FirstHit(centre, std::abs(size) * collision.radiusScale, collision.collidesWith, hit)) continue;
        // This reference is good only until Deliver, whose handler may change the list and move
        // its memory.
        Particle& live = run.particles[i];
        live.age += collision.lifetimeLoss * live.lifetime;
        // Back out of the collider, turned about its surface.
        Vec2 n = local ? world.Inverse().ApplyVector(hit.normal).Normalized() : hit.normal.Normalized();
        Vec2 v = live.velocity;
        // Mirrors the velocity about the surface and scales it: (3, -4) against the normal (0, 1)
        // becomes (3, 4), and a bounce of 0.5 leaves (1.5, 2).
        live.velocity = (v - n * (2 * Vec2::Dot(v, n))) * collision.bounce;
        live.position = live.previous;
        query.Deliver(hit, gameObject());
    }
    auto& ps = run.particles;
    // Particles used up by hits are removed only after the loop, so its index does not skip any.
    ps.erase(std::remove_if(ps.begin(), ps.end(), [](const Particle& p) { return p.age >= p.lifetime; }), ps.end());
}

void ParticleSystem::AppendDraw(DrawList& list, const RenderContext& /*context*/) const {
    if (run.particles.empty()) return;
    Affine2D world = transform().WorldMatrix();
    bool local = simulationSpace == ParticleSpace::Local;
    SpriteUv uv;
    float aspect = 1;
    TextureId texture = TextureRegistry::kWhite;
    if (sprite != nullptr) {
        uv = sprite->Uv();
        texture = sprite->texture;
        // Size means width, and the height follows from the sprite: 20 by 10 pixels gives 0.5.
        aspect = sprite->pixelRect.width > 0 ? sprite->pixelRect.height / sprite->pixelRect.width : 1.0f;
    }
    // Kept between calls to reuse its memory, so it must be cleared before each effect.
    static thread_local std::vector<DrawVertex> tris;
    tris.clear();
    tris.reserve(run.particles.size() * 6);
    for (const Particle& p : run.particles) {
        float life = p.age / p.lifetime;
        Color c = p.startColor * colorOverLifetime.Evaluate(life) * material.color;
        if (c.a <= 0) continue;
        float half = 0.5f * p.startSize * sizeOverLifetime.Evaluate(life);
        Vec2 ex = Rotate({half, 0}, p.rotation);
        Vec2 ey = Rotate({0, half * aspect}, p.rotation);
        Vec2 centre = p.position.XY();
        Vec2 corner[4] = {centre - ex - ey, centre + ex - ey, centre + ex + ey, centre - ex + ey};
        if (local) {
            // Moving the corners rather than the centre lets the object's rotation and scale shape
            // local particles too.
            for (Vec2& q : corner) q = world.Apply({q.x, q.y, 0}).XY();
        }
        std::uint32_t rgba = c.ToRgba8();
        DrawVertex ll{corner[0].x, corner[0].y, uv.u0, uv.v1, rgba};
        DrawVertex lr{corner[1].x, corner[1].y, uv.u1, uv.v1, rgba};
        DrawVertex ur{corner[2].x, corner[2].y, uv.u1, uv.v0, rgba};
        DrawVertex ul{corner[3].x, corner[3].y, uv.u0, uv.v0, rgba};
        tris.insert(tris.end(), {ll, lr, ur, ll, ur, ul});
    }
    if (tris.empty()) return;
    // The whole effect is one item at the object's depth, with its particles in list order.
    DrawItem keys = Keys(world.zOffset);
    keys.texture = texture;
    keys.material = material.Params();
    list.AddTriangles(keys, tris);
}

}  // namespace engine
