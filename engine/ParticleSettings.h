#pragma once
// The designer's settings of a particle effect (poison bursts, the mascot's flames, wind, dust,
// sparks): how much is emitted and when, from what shape, and how each particle starts and ages.
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Mathf.h"
#include "engine/Vec2.h"

namespace engine {

// A number that is either constant or picked at random between two values for each particle.
struct MinMaxFloat {
    float min = 0;
    float max = 0;
    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a number
    constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float Pick(float unit) const { return min + (max - min) * unit; }
};

// A colour that is either constant or blended at random between two colours for each particle.
struct MinMaxColor {
    Color min = Color::White();
    Color max = Color::White();
    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color c) : min(c), max(c) {}  // NOLINT: a constant reads as a colour
    constexpr MinMaxColor(Color a, Color b) : min(a), max(b) {}
    Color Pick(float unit) const { return Mathf::Lerp(min, max, unit); }
};

// So many particles at once, at a time into each cycle of the effect.
struct ParticleBurst {
    float time = 0;
    int count = 1;
};

// Where particles are born and which way they go. The axis is the object's up (+y), turned by
// rotation degrees; directions follow the object's rotation and mirroring.
struct ParticleShape {
    enum class Kind { Point, Circle, Box, Cone };
    Kind kind = Kind::Cone;
    float radius = 0;       // circle and cone: particles start within it (on its rim with fromEdge)
    Vec2 boxSize{1, 1};     // box: start anywhere inside, moving along the axis
    float angle = 25;       // cone: directions within this many degrees of the axis
    float rotation = 0;     // degrees the axis is turned from the object's up
    bool fromEdge = false;  // circle: start on the rim
};

enum class ParticleSpace { Local, World };

// Hits on the colliders of the physics world: each hit calls OnParticleHit(particle system's object)
// on the hit collider's object.
struct ParticleCollision {
    bool enabled = false;
    std::uint32_t collidesWith = 0xFFFFFFFFu;  // layer mask
    float radiusScale = 0.5f;  // the particle's hit radius, as a part of its size
    float lifetimeLoss = 0;    // part of its whole lifetime a particle loses on each hit (1 kills it)
    float bounce = 0;          // part of its speed a particle keeps, turned back, after a hit
};

}  // namespace engine
