#include "engine/PhysicsWorld.h"

#include <algorithm>

#include "engine/Body2D.h"
#include "engine/Log.h"
#include "engine/Physics.h"

namespace engine {

std::vector<Component*>& PhysicsWorld::Scratch() {
    static std::vector<Component*> scratch;
    return scratch;
}

void PhysicsWorld::PhysicsStep(Scene& /*scene*/, float gameStep) {
    MoveBodies(gameStep);
    GatherCandidates();
    FindPairs();
    MarkNewPairs();
    Deliver();
}

void PhysicsWorld::SceneUnloading(Scene& /*scene*/) {
    contacts.clear();
    previous.clear();
    candidates.clear();
}

void PhysicsWorld::MoveBodies(float step) {
    Vec2 gravity = Physics::Gravity();
    // Moving a body calls no hook, so the list stays as it is.
    for (Body2D* body : Physics::Bodies()) {
        if (body->IsActiveAndEnabled()) body->Integrate(step, gravity);
    }
}

void PhysicsWorld::GatherCandidates() {
    candidates.clear();
    for (Collider* c : Physics::Colliders()) {
        if (!c->IsActiveAndEnabled()) continue;
        Collider::Shape shape = c->WorldShape();
        if (!shape.IsFinite()) {
            Log::WarningOnce("physics-nan:" + c->Name(),
                             "physics: a collider of '" + c->Name() + "' is at a position or size that is not a number; "
                             "it meets nothing until that is fixed");
            continue;
        }
        int layer = c->LayerIndex();
        Rect r = shape.Bounds();
        candidates.push_back({r.x, r.XMax(), r.y, r.YMax(), c, shape, c->CreationOrder(),
                              1u << static_cast<unsigned>(layer), Physics::LayerCollisionMask(layer), c->isTrigger});
    }
}

void PhysicsWorld::FindPairs() {
    // Sort and sweep along x: only colliders whose x ranges overlap are compared.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& l, const Candidate& r) { return l.minX < r.minX; });
    std::swap(previous, contacts);
    contacts.clear();
    const std::size_t n = candidates.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Candidate& a = candidates[i];
        for (std::size_t j = i + 1; j < n && candidates[j].minX < a.maxX; ++j) {
            const Candidate& b = candidates[j];
            if (!a.trigger && !b.trigger) continue;
            if (b.minY >= a.maxY || a.minY >= b.maxY) continue;
            if ((a.meets & b.layerBit) == 0) continue;
            if (!a.shape.Overlaps(b.shape)) continue;
            const Candidate& lo = a.order < b.order ? a : b;
            const Candidate& hi = a.order < b.order ? b : a;
            contacts.push_back({lo.order, hi.order, Handle<Collider>(lo.collider), Handle<Collider>(hi.collider),
                                lo.collider->ContactEpoch(), hi.collider->ContactEpoch(), true});
        }
    }
    std::sort(contacts.begin(), contacts.end());
}

void PhysicsWorld::MarkNewPairs() {
    // Both lists are sorted: one walk finds the pairs that were already in contact. A collider
    // disabled since (its epoch moved on) makes a new contact.
    std::size_t p = 0;
    for (Contact& c : contacts) {
        while (p < previous.size() && previous[p] < c) ++p;
        if (p < previous.size() && previous[p].SameKey(c)) {
            c.isNew = previous[p].epochA != c.epochA || previous[p].epochB != c.epochB;
        }
    }
}

void PhysicsWorld::Deliver() {
    // Hooks may destroy, disable or move anything; each pair is checked again before each side hears.
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        Contact c = contacts[i];
        Collider* a = c.a.Get();
        Collider* b = c.b.Get();
        if (a == nullptr || b == nullptr) continue;
        for (int side = 0; side < 2; ++side) {
            Collider& self = side == 0 ? *a : *b;
            Collider& other = side == 0 ? *b : *a;
            if (!c.a.Alive() || !c.b.Alive() || !self.IsActiveAndEnabled() || !other.IsActiveAndEnabled()) break;
            if (c.isNew) {
                SendToListeners(self, "trigger begin", [&](Component& to) { to.OnTriggerBegin(other); });
            } else {
                SendToListeners(self, "trigger stay", [&](Component& to) { to.OnTriggerStay(other); });
            }
        }
    }
}

bool PhysicsWorld::Touching(const Collider& a, const Collider& b) const {
    if (&a == &b || !a.IsActiveAndEnabled() || !b.IsActiveAndEnabled()) return false;
    const Collider& lo = a.CreationOrder() < b.CreationOrder() ? a : b;
    const Collider& hi = a.CreationOrder() < b.CreationOrder() ? b : a;
    Contact key{lo.CreationOrder(), hi.CreationOrder(), {}, {}, 0, 0, false};
    auto it = std::lower_bound(contacts.begin(), contacts.end(), key);
    return it != contacts.end() && it->SameKey(key) && it->epochA == lo.ContactEpoch() &&
           it->epochB == hi.ContactEpoch();
}

void PhysicsWorld::DeliverParticleHit(Collider& hit, GameObject& particleObject) {
    SendToListeners(hit, "particle hit", [&](Component& to) { to.OnParticleHit(particleObject); });
}

}  // namespace engine
