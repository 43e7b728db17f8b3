#include "engine/PhysicsWorld.h"

#include <algorithm>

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
    ++unloads;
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
    shapes.clear();
    sweep.clear();
    // The registry is in creation order, so a candidate's index is its creation rank.
    for (Collider* c : Physics::Colliders()) {
        if (!c->IsActiveAndEnabled()) continue;
        Collider::Shape shape = c->WorldShape();
        if (!shape.IsFinite()) {
            Log::WarningOnce("physics-nan:" + c->Name(), "physics: a collider of '" + c->Name() +
                                                             "' is at a position or size that is not a number; "
                                                             "it meets nothing until that is fixed");
            continue;
        }
        Body2D* body = c->AttachedBody();
        GameObject* bodyObject =
            body != nullptr && &body->gameObject() != &c->gameObject() ? &body->gameObject() : nullptr;
        int layer = c->LayerIndex();
        Rect r = shape.Bounds();
        auto index = static_cast<std::uint32_t>(candidates.size());
        const void* group = body != nullptr ? static_cast<const void*>(body) : &c->gameObject();
        candidates.push_back({c, bodyObject, group, c->CreationOrder(), c->ContactEpoch()});
        shapes.push_back(shape);
        sweep.push_back({r.x, r.XMax(), r.y, r.YMax(), index, static_cast<std::uint32_t>(layer), c->isTrigger});
    }
}

void PhysicsWorld::FindPairs() {
    // Sort and sweep along x, layer by layer: each pair of layers that meet is swept once (a layer
    // that meets itself, against itself), so a crowd on a layer that never meets itself costs only
    // its meetings with the few colliders of the other layers.
    std::sort(sweep.begin(), sweep.end(), [](const SweepEntry& l, const SweepEntry& r) {
        return l.layer != r.layer ? l.layer < r.layer : l.minX < r.minX;
    });
    layerStart.assign(Physics::kLayerCount + 1, 0);
    for (const SweepEntry& e : sweep) ++layerStart[e.layer + 1];
    for (int layer = 0; layer < Physics::kLayerCount; ++layer) layerStart[layer + 1] += layerStart[layer];
    pairKeys.clear();
    for (int a = 0; a < Physics::kLayerCount; ++a) {
        if (layerStart[a] == layerStart[a + 1]) continue;
        const std::uint32_t meets = Physics::LayerCollisionMask(a);
        for (int b = a; b < Physics::kLayerCount; ++b) {
            if (layerStart[b] == layerStart[b + 1] || (meets & (1u << static_cast<unsigned>(b))) == 0) continue;
            if (a == b)
                SweepLayer(layerStart[a], layerStart[a + 1]);
            else
                SweepLayers(layerStart[a], layerStart[a + 1], layerStart[b], layerStart[b + 1]);
        }
    }
    SortPairKeys();
    std::swap(previous, contacts);
    contacts.clear();
    for (std::uint64_t key : pairKeys) {
        auto ia = static_cast<std::uint32_t>(key >> 32);
        auto ib = static_cast<std::uint32_t>(key & 0xFFFFFFFFu);
        const Candidate& a = candidates[ia];
        const Candidate& b = candidates[ib];
        contacts.push_back({a.order, b.order, a.epoch, b.epoch, ia, ib, true});
    }
}

void PhysicsWorld::SweepLayer(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const SweepEntry& a = sweep[i];
        for (std::size_t j = i + 1; j < end && sweep[j].minX < a.maxX; ++j) TestPair(a, sweep[j]);
    }
}

void PhysicsWorld::SweepLayers(std::size_t beginA, std::size_t endA, std::size_t beginB, std::size_t endB) {
    // Both lists are sorted by left edge: whichever entry starts first is compared with the entries
    // of the other list that start before it ends, so every pair whose x ranges overlap is met once.
    std::size_t i = beginA;
    std::size_t j = beginB;
    while (i < endA && j < endB) {
        if (sweep[i].minX < sweep[j].minX) {
            const SweepEntry& a = sweep[i++];
            for (std::size_t k = j; k < endB && sweep[k].minX < a.maxX; ++k) TestPair(a, sweep[k]);
        } else {
            const SweepEntry& b = sweep[j++];
            for (std::size_t k = i; k < endA && sweep[k].minX < b.maxX; ++k) TestPair(b, sweep[k]);
        }
    }
}

void PhysicsWorld::TestPair(const SweepEntry& a, const SweepEntry& b) {
    // One test for the cheap filters (y ranges, a trigger): few pairs pass them.
    bool maybe = (b.minY < a.maxY) & (a.minY < b.maxY) & (a.trigger | b.trigger);
    if (!maybe || candidates[a.index].group == candidates[b.index].group) return;
    if (!shapes[a.index].Overlaps(shapes[b.index])) return;
    std::uint64_t lo = std::min(a.index, b.index);
    std::uint64_t hi = std::max(a.index, b.index);
    pairKeys.push_back(lo << 32 | hi);
}

void PhysicsWorld::SortPairKeys() {
    // Creation rank order is creation order, so sorted keys are the delivery order. A counting
    // sort on the lower rank, then the few partners of each, beats a general sort by far.
    const std::size_t n = candidates.size();
    bucketStart.assign(n + 1, 0);
    for (std::uint64_t key : pairKeys) ++bucketStart[(key >> 32) + 1];
    for (std::size_t i = 0; i < n; ++i) bucketStart[i + 1] += bucketStart[i];
    sortedKeys.resize(pairKeys.size());
    bucketFill.assign(bucketStart.begin(), bucketStart.end() - 1);
    for (std::uint64_t key : pairKeys) sortedKeys[bucketFill[key >> 32]++] = key;
    for (std::size_t i = 0; i < n; ++i) {
        auto first = sortedKeys.begin() + static_cast<std::ptrdiff_t>(bucketStart[i]);
        auto last = sortedKeys.begin() + static_cast<std::ptrdiff_t>(bucketStart[i + 1]);
        for (auto it = first + (first != last ? 1 : 0); it < last; ++it) {
            std::uint64_t key = *it;
            auto hole = it;
            for (; hole != first && *(hole - 1) > key; --hole) *hole = *(hole - 1);
            *hole = key;
        }
    }
    std::swap(pairKeys, sortedKeys);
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
    // Hooks may destroy, disable or move anything: each side is checked again before it hears.
    // Nothing is freed before the frame's end, unless a hook replaces the whole scene.
    const std::uint64_t unloadsBefore = unloads;
    for (std::size_t i = 0; i < contacts.size() && unloads == unloadsBefore; ++i) {
        const Contact c = contacts[i];
        const Candidate& a = candidates[c.indexA];
        const Candidate& b = candidates[c.indexB];
        for (int side = 0; side < 2 && unloads == unloadsBefore; ++side) {
            const Candidate& self = side == 0 ? a : b;
            Collider& other = *(side == 0 ? b : a).collider;
            if (!self.collider->IsActiveAndEnabled() || !other.IsActiveAndEnabled()) break;
            GameObject& own = self.collider->gameObject();
            if (c.isNew) {
                SendToBoth(own, self.bodyObject, "trigger begin", [&](Component& to) { to.OnTriggerBegin(other); });
            } else {
                SendToBoth(own, self.bodyObject, "trigger stay", [&](Component& to) { to.OnTriggerStay(other); });
            }
        }
    }
}

bool PhysicsWorld::Touching(const Collider& a, const Collider& b) const {
    if (&a == &b || !a.IsActiveAndEnabled() || !b.IsActiveAndEnabled()) return false;
    const Collider& lo = a.CreationOrder() < b.CreationOrder() ? a : b;
    const Collider& hi = a.CreationOrder() < b.CreationOrder() ? b : a;
    Contact key{lo.CreationOrder(), hi.CreationOrder(), 0, 0, 0, 0, false};
    auto it = std::lower_bound(contacts.begin(), contacts.end(), key);
    return it != contacts.end() && it->SameKey(key) && it->epochA == lo.ContactEpoch() &&
           it->epochB == hi.ContactEpoch();
}

void PhysicsWorld::DeliverParticleHit(Collider& hit, GameObject& particleObject) {
    SendToListeners(hit, "particle hit", [&](Component& to) { to.OnParticleHit(particleObject); });
}

}  // namespace engine
