/*
 * Does the geometry behind clicks and overlaps, and ties colliders to the physics. Derived classes
 * build a Shape in WorldShape, and the tests work on that value alone. Attaching numbers a
 * collider and registers it, detaching unregisters it, and IsTouching asks the physics world for
 * contacts already found.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Body2D.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"

namespace engine {

namespace {
// Starts at 1, so 0 marks a collider that was never attached.
std::uint64_t gNextCreationOrder = 1;
std::function<int(const GameObject&)> gPointerOrderSource;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Collider::Shape Collider::Shape::Box(Vec2 center, Vec2 size) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    // A mirrored object can give a negative size, which would fail every test below.
    s.halfSize = {std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    return s;
}

Collider::Shape Collider::Shape::Circle(Vec2 center, float radius) {
    Shape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    // Set for circles too, so Bounds works for both kinds without a branch.
    s.halfSize = {s.radius, s.radius};
    return s;
}

Rect Collider::Shape::Bounds() const { return Rect::FromCenter(center, halfSize * 2); }

bool Collider::Shape::Contains(Vec2 p) const {
    Vec2 d = p - center;
    if (kind == Kind::Circle) return d.SqrLength() <= radius * radius;
    return std::fabs(d.x) <= halfSize.x && std::fabs(d.y) <= halfSize.y;
}

bool Collider::Shape::Overlaps(const Shape& o) const {
    Vec2 d = o.center - center;
    if (kind == Kind::Box && o.kind == Kind::Box) {
        // Strict comparison: boxes with half width 1 and centres 2 apart only touch, so they do
        // not overlap.
        return std::fabs(d.x) < halfSize.x + o.halfSize.x && std::fabs(d.y) < halfSize.y + o.halfSize.y;
    }
    if (kind == Kind::Circle && o.kind == Kind::Circle) {
        float r = radius + o.radius;
        return d.SqrLength() < r * r;
    }
    // A box and a circle: the nearest point of the box to the circle's centre lies inside it.
    const Shape& box = kind == Kind::Box ? *this : o;
    const Shape& circle = kind == Kind::Box ? o : *this;
    Vec2 rel = circle.center - box.center;
    // For a box of half size 1 by 1 and a circle at (3, 0) from its centre, the nearest point is
    // (1, 0) and the gap 2, so the radius must exceed 2.
    Vec2 nearest{std::clamp(rel.x, -box.halfSize.x, box.halfSize.x),
                 std::clamp(rel.y, -box.halfSize.y, box.halfSize.y)};
    Vec2 gap = rel - nearest;
    // Catches a circle of radius 0 inside the box, where the gap test would compare 0 < 0.
    bool inside = std::fabs(rel.x) < box.halfSize.x && std::fabs(rel.y) < box.halfSize.y;
    return inside || gap.SqrLength() < circle.radius * circle.radius;
}

bool Collider::Shape::IsFinite() const { return Finite(center) && Finite(halfSize) && std::isfinite(radius); }

// Creation order and contact epoch keep their defaults; the copy gets its own number on attach.
Collider::Collider(const Collider& other) : Component(other), offset(other.offset), isTrigger(other.isTrigger) {}

bool Collider::IsTouching(const Collider& other) const {
    Engine* engine = Engine::Current();
    PhysicsWorld* world = engine != nullptr ? engine->GetSystem<PhysicsWorld>() : nullptr;
    return world != nullptr && world->Touching(*this, other);
}

Body2D* Collider::AttachedBody() const {
    // Starts at the collider's own object, so a body there wins over one on a parent.
    for (const Transform* t = &gameObject().transform(); t != nullptr; t = t->Parent()) {
        if (Body2D* body = Physics::BodyOn(t->gameObject())) return body;
    }
    return nullptr;
}

int Collider::LayerIndex() const {
    int layer = gameObject().Layer();
    if (layer >= 0 && layer < Physics::kLayerCount) return layer;
    // The warning is keyed by name, so objects sharing a name share one warning.
    Log::WarningOnce("collider-layer:" + gameObject().Name(),
                     "'" + gameObject().Name() + "' is on layer " + std::to_string(layer) +
                         ", outside 0..31: its colliders act as if on layer 0");
    return 0;
}

int Collider::PointerOrder() const { return gPointerOrderSource ? gPointerOrderSource(gameObject()) : 0; }

void Collider::SetPointerOrderSource(std::function<int(const GameObject&)> source) {
    gPointerOrderSource = std::move(source);
}

const std::function<int(const GameObject&)>& Collider::PointerOrderSource() { return gPointerOrderSource; }

void Collider::OnAttach() {
    // Numbered before registering, so the physics never receives a collider without its order.
    creationOrder = gNextCreationOrder++;
    Physics::Register(*this);
}

void Collider::OnDetach() { Physics::Unregister(*this); }

void Collider::OnDisable() { ++contactEpoch; }

}  // namespace engine
