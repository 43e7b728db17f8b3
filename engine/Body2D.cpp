/*
 * Holds a body's motion state and moves its transform one physics step at a time. Setters filter
 * out values that would spoil that state, forces gather in pendingForce, and Integrate turns them
 * into velocity and then movement. Attaching registers the body with Physics and detaching
 * unregisters it.
 */
#include "engine/Body2D.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Transform.h"

namespace engine {

bool Body2D::Accept(const char* what, float value) const {
    if (std::isfinite(value)) return true;
    Log::Warning(std::string("the body of '") + Name() + "' refused a " + what + " that is not a number");
    return false;
}

void Body2D::SetType(BodyType value) {
    type = value;
    if (type == BodyType::Static) {
        velocity = {};
        angularVelocity = 0;
        pendingForce = {};
    }
}

void Body2D::SetVelocity(Vec2 value) {
    // Static is tested first, so a static body ignores the value without a warning.
    if (type == BodyType::Static || !Accept("velocity", value.x) || !Accept("velocity", value.y)) return;
    velocity = value;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    if (type == BodyType::Static || !Accept("angular velocity", degreesPerSecond)) return;
    angularVelocity = degreesPerSecond;
}

void Body2D::SetGravityScale(float value) {
    if (Accept("gravity scale", value)) gravityScale = value;
}

void Body2D::SetMass(float value) {
    if (!Accept("mass", value)) return;
    if (value <= 0) {
        Log::Warning("the body of '" + Name() + "' refused a mass of " + std::to_string(value) +
                     ": it must be above 0");
        return;
    }
    mass = value;
}

void Body2D::AddForce(Vec2 force) {
    if (!Accept("force", force.x) || !Accept("force", force.y)) return;
    pendingForce += force;
}

void Body2D::Integrate(float step, Vec2 gravity) {
    if (type == BodyType::Static) return;
    // Velocity changes before position, so this step already moves at the new speed: from rest
    // with gravity -10, scale 1 and a step of 0.1, velocity becomes -1 and the body moves -0.1.
    // SetMass keeps the divisor above 0.
    if (type == BodyType::Dynamic) velocity += (gravity * gravityScale + pendingForce / mass) * step;
    pendingForce = {};
    Transform& t = transform();
    if (velocity.x != 0 || velocity.y != 0) {
        Vec3 p = t.Position();
        t.SetPosition({p.x + velocity.x * step, p.y + velocity.y * step, p.z});
    }
    if (angularVelocity != 0) t.SetRotationZ(t.RotationZ() + angularVelocity * step);
}

void Body2D::OnAttach() { Physics::Register(*this); }
void Body2D::OnDetach() { Physics::Unregister(*this); }

}  // namespace engine
