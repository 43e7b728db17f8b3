#pragma once
// A body that moves its object by velocity each physics step: thrown arrows and bombs fall under
// gravity, the plasma ball and the mascot glide, enemies hold one only to be stopped. Bodies never
// push each other: there is no collision response.
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {

enum class BodyType {
    Dynamic,    // gravity, forces and velocity
    Kinematic,  // velocity only
    Static,     // never moves
};

class Body2D : public Copyable<Body2D> {
public:
    Body2D() = default;
    explicit Body2D(BodyType typeIn) : type(typeIn) {}

    BodyType Type() const { return type; }
    // Making a body static stops it.
    void SetType(BodyType value);
    // World units per second. A static body reads 0 and ignores new values.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);
    // Degrees per second about z.
    float AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    float Mass() const { return mass; }
    // Refuses zero, negative and non-finite masses (logged).
    void SetMass(float value);
    // A continuous force over the next physics step of a dynamic body: velocity += force / mass × step.
    // Forces added before a step add up; the step uses them and starts again from none (a paused game
    // keeps them for the first step after it).
    void AddForce(Vec2 force);
    Vec2 PendingForce() const { return pendingForce; }
    // Bodies never sleep: contacts of a resting body are reported every step.
    bool IsSleeping() const { return false; }

    // Engine use: one physics step of game time.
    void Integrate(float step, Vec2 gravity);
    void OnAttach() override;
    void OnDetach() override;

private:
    bool Accept(const char* what, float value) const;

    BodyType type = BodyType::Dynamic;
    Vec2 velocity;
    float angularVelocity = 0;
    float gravityScale = 1;
    float mass = 1;
    Vec2 pendingForce;
};

}  // namespace engine
