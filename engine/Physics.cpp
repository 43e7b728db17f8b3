/*
 * Holds the physics settings and the registries of colliders and bodies in function-local statics
 * shared by the whole program, and answers overlap queries by walking the collider list from the
 * front. The public overlap functions wrap their arguments in a shape and pass it to Query, which
 * filters by mask, trigger and enabled state before testing geometry. Queries look only at the
 * mask they are given; the layer collision matrix plays no part in them. Registering a body also
 * feeds a map from object to first body, which BodyOn reads.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/Body2D.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr Vec2 kDefaultGravity{0, -9.81f};

struct Settings {
    Vec2 gravity = kDefaultGravity;
    std::array<std::string, Physics::kLayerCount> names;
    std::array<std::uint32_t, Physics::kLayerCount> meets{};  // bit b of meets[a]: layers a and b meet

    Settings() { Reset(); }
    void Reset() {
        gravity = kDefaultGravity;
        // Clearing comes first, so a reset also drops names given to layers that have no default.
        names = {};
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[Physics::kIgnoreRaycastLayer] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        // All bits set: each layer meets every layer, itself included, so the table starts out
        // symmetric.
        meets.fill(Physics::kAllLayers);
    }
};

// Built on the first call, so code that runs during static initialisation can already use it.
Settings& Config() {
    static Settings settings;
    return settings;
}

std::vector<Collider*>& ColliderList() {
    static std::vector<Collider*> list;
    return list;
}

std::vector<Body2D*>& BodyList() {
    static std::vector<Body2D*> list;
    return list;
}

// The first body each object got: most colliders belong to objects with none.
std::unordered_map<const GameObject*, Body2D*>& BodyByObject() {
    static std::unordered_map<const GameObject*, Body2D*> map;
    return map;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics::kLayerCount; }

// The layer must be in 0..31, as a larger shift is undefined. The unsigned 1 lets layer 31 use the
// top bit.
std::uint32_t Bit(int layer) { return 1u << static_cast<unsigned>(layer); }

// Erasing in place, rather than swapping with the last item, keeps the creation order that queries
// and BodyOn depend on. An item that is not listed changes nothing.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

Vec2 Physics::Gravity() { return Config().gravity; }

void Physics::SetGravity(Vec2 value) {
    // One bad component refuses the whole vector, and the previous gravity stays in force.
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Warning("physics: a gravity that is not a number was refused");
        return;
    }
    Config().gravity = value;
}

int Physics::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them, layer 3 by default.
    if (name.empty()) return -1;
    const auto& names = Config().names;
    // Names need not be unique: the lowest layer with the name wins.
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& Physics::LayerToName(int layer) {
    // Static because a reference is returned and must outlive the call.
    static const std::string kNone;
    return ValidLayer(layer) ? Config().names[static_cast<std::size_t>(layer)] : kNone;
}

bool Physics::SetLayerName(int layer, std::string_view name) {
    if (!ValidLayer(layer)) {
        Log::Warning("physics: can't name layer " + std::to_string(layer) + " '" + std::string(name) +
                     "': layers are 0..31");
        return false;
    }
    Config().names[static_cast<std::size_t>(layer)] = std::string(name);
    return true;
}

std::uint32_t Physics::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::WarningOnce("physics-mask:" + std::string(name),
                             "physics: no layer is named '" + std::string(name) + "'; the mask leaves it out");
            continue;
        }
        // With the default names, "Water" and "UI" give bits 4 and 5, a mask of 0x30. An empty
        // list gives 0, which matches no layer.
        mask |= Bit(layer);
    }
    return mask;
}

void Physics::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Warning("physics: no collision rule for layers " + std::to_string(a) + " and " + std::to_string(b) +
                     ": layers are 0..31");
        return;
    }
    auto& meets = Config().meets;
    auto ua = static_cast<std::size_t>(a);
    auto ub = static_cast<std::size_t>(b);
    // Both rows change together to keep the matrix symmetric: parting layers 4 and 5 clears bit 5
    // of meets[4] and bit 4 of meets[5].
    if (collide) {
        meets[ua] |= Bit(b);
        meets[ub] |= Bit(a);
    } else {
        meets[ua] &= ~Bit(b);
        meets[ub] &= ~Bit(a);
    }
}

bool Physics::GetLayerCollision(int a, int b) {
    // b is checked before Bit(b) shifts by it.
    return ValidLayer(a) && ValidLayer(b) && (LayerCollisionMask(a) & Bit(b)) != 0;
}

std::uint32_t Physics::LayerCollisionMask(int layer) {
    return ValidLayer(layer) ? Config().meets[static_cast<std::size_t>(layer)] : 0;
}

std::uint32_t Physics::DefaultQueryMask() {
    std::uint32_t mask = kAllLayers;
    const auto& names = Config().names;
    for (int i = 0; i < kLayerCount; ++i) {
        // Goes by the name, not by kIgnoreRaycastLayer: renaming layer 2 brings it back into
        // default queries, and any other layer given this name drops out.
        if (names[static_cast<std::size_t>(i)] == "Ignore Raycast") mask &= ~Bit(i);
    }
    return mask;
}

void Physics::ResetSettings() { Config().Reset(); }

Collider* Physics::Query(const Collider::Shape& area, bool pointQuery, std::uint32_t mask, bool includeTriggers,
                         const Collider* exclude, std::vector<Collider*>* all) {
    if (!area.IsFinite()) {
        Log::WarningOnce("physics-query-nan",
                         "physics: an overlap query at a position that is not a number finds nothing");
        return nullptr;
    }
    // Queries call no hooks, so nothing can join or leave the list while it is walked.
    for (Collider* c : ColliderList()) {
        // Cheapest tests first: a masked query passes over most colliders on their layer alone.
        if ((mask & Bit(c->LayerIndex())) == 0 || (!includeTriggers && c->isTrigger) || c == exclude) continue;
        if (!c->IsActiveAndEnabled()) continue;
        Collider::Shape shape = c->WorldShape();
        // A point query reads only the centre of the area; its size has no effect on the hit.
        bool hit = pointQuery ? shape.Contains(area.center) : shape.Overlaps(area);
        if (!hit) continue;
        if (all == nullptr) return c;
        all->push_back(c);
    }
    // Reached when nothing was hit, and also whenever hits were collected: callers that pass a
    // list must read the list, not this result.
    return nullptr;
}

Collider* Physics::OverlapPoint(Vec2 point, std::uint32_t mask, bool includeTriggers) {
    return Query(Collider::Shape::Box(point, {}), true, mask, includeTriggers, nullptr, nullptr);
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, std::uint32_t mask, bool includeTriggers) {
    std::vector<Collider*> out;
    Query(Collider::Shape::Box(point, {}), true, mask, includeTriggers, nullptr, &out);
    return out;
}

Collider* Physics::OverlapBox(Vec2 center, Vec2 size, std::uint32_t mask, bool includeTriggers) {
    return Query(Collider::Shape::Box(center, size), false, mask, includeTriggers, nullptr, nullptr);
}

std::vector<Collider*> Physics::OverlapBoxAll(Vec2 center, Vec2 size, std::uint32_t mask, bool includeTriggers) {
    std::vector<Collider*> out;
    Query(Collider::Shape::Box(center, size), false, mask, includeTriggers, nullptr, &out);
    return out;
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, std::uint32_t mask, bool includeTriggers) {
    return Query(Collider::Shape::Circle(center, radius), false, mask, includeTriggers, nullptr, nullptr);
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask, bool includeTriggers) {
    std::vector<Collider*> out;
    Query(Collider::Shape::Circle(center, radius), false, mask, includeTriggers, nullptr, &out);
    return out;
}

std::vector<Collider*> Physics::OverlapCollider(const Collider& collider, std::uint32_t mask, bool includeTriggers) {
    std::vector<Collider*> out;
    // Only the collider itself is excluded; others on the same object or body are still reported.
    Query(collider.WorldShape(), false, mask, includeTriggers, &collider, &out);
    return out;
}

const std::vector<Collider*>& Physics::Colliders() { return ColliderList(); }
const std::vector<Body2D*>& Physics::Bodies() { return BodyList(); }
// Call once per collider: a second call would list it twice, and Unregister takes out one entry.
void Physics::Register(Collider& collider) { ColliderList().push_back(&collider); }
void Physics::Unregister(Collider& collider) { Remove(ColliderList(), &collider); }

void Physics::Register(Body2D& body) {
    BodyList().push_back(&body);
    BodyByObject().emplace(&body.gameObject(), &body);  // an earlier body on the object stays first
}

void Physics::Unregister(Body2D& body) {
    Remove(BodyList(), &body);
    auto& map = BodyByObject();
    auto it = map.find(&body.gameObject());
    // A body that was not the object's first leaves the map as it is.
    if (it == map.end() || it->second != &body) return;
    map.erase(it);
    // The oldest remaining body on the object moves up: with A then B on it, removing A maps the
    // object to B. The body must already be off the list, or it would find itself, and its old
    // entry erased, since emplace does not replace one.
    for (Body2D* other : BodyList()) {
        if (&other->gameObject() == &body.gameObject()) {
            map.emplace(&other->gameObject(), other);
            break;
        }
    }
}

Body2D* Physics::BodyOn(const GameObject& object) {
    const auto& map = BodyByObject();
    if (map.empty()) return nullptr;
    auto it = map.find(&object);
    if (it == map.end()) return nullptr;
    // A destroyed body can still be registered, so it is passed over here and the map is left for
    // Unregister to update.
    if (!it->second->IsDestroyed()) return it->second;
    // The first is on its way out: a second body on the same object takes over (rare).
    for (Body2D* other : BodyList()) {
        if (&other->gameObject() == &object && !other->IsDestroyed()) return other;
    }
    return nullptr;
}

}  // namespace engine
