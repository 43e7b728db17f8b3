#pragma once
// The physics step of each frame: bodies move, then trigger contacts between colliders begin and
// stay, delivered to the objects involved in a fixed order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Body2D.h"
#include "engine/CallHook.h"
#include "engine/Collider.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"

namespace engine {

class PhysicsWorld : public EngineSystem {
public:
    void PhysicsStep(Scene& scene, float gameStep) override;
    void SceneUnloading(Scene& scene) override;

    // Whether the two were in contact at the last step, and still are enabled and active.
    bool Touching(const Collider& a, const Collider& b) const;
    // The pairs in contact at the last step.
    std::size_t ContactCount() const { return contacts.size(); }

    // A particle of particleObject's effect hit a collider: OnParticleHit(particleObject) goes to
    // the collider's object and to its body's object, like a contact.
    static void DeliverParticleHit(Collider& hit, GameObject& particleObject);

    // Calls a hook on every active, enabled component of the collider's object and, when the
    // collider belongs to a body on another object, of the body's object too.
    template <class F>
    static void SendToListeners(Collider& collider, const char* hookName, F&& call);
    // Calls a hook on every active, enabled component of an object, over a snapshot of its list.
    template <class F>
    static void SendToObject(GameObject& object, const char* hookName, F&& call);

private:
    // A collider taking part in this step; its index in the list is its rank in creation order.
    struct Candidate {
        Collider* collider;
        GameObject* bodyObject;  // the attached body's object when it is another object
        const void* group;       // its body, else its object: the parts of one thing never meet
        std::uint64_t order;
        std::uint32_t epoch;
    };
    // What the sweep reads, kept small so the sweep stays in cache.
    struct SweepEntry {
        float minX, maxX, minY, maxY;
        std::uint32_t index;
        std::uint32_t layer;
        bool trigger;
    };
    // A pair in contact, by creation orders (first < second); the indexes are this step's.
    struct Contact {
        std::uint64_t first, second;
        std::uint32_t epochA, epochB;
        std::uint32_t indexA, indexB;
        bool isNew;
        bool SameKey(const Contact& o) const { return first == o.first && second == o.second; }
        bool operator<(const Contact& o) const { return first != o.first ? first < o.first : second < o.second; }
    };

    void MoveBodies(float step);
    void GatherCandidates();
    void FindPairs();
    // The colliders of one layer against each other, and of two layers against each other.
    void SweepLayer(std::size_t begin, std::size_t end);
    void SweepLayers(std::size_t beginA, std::size_t endA, std::size_t beginB, std::size_t endB);
    void TestPair(const SweepEntry& a, const SweepEntry& b);
    void SortPairKeys();
    void MarkNewPairs();
    void Deliver();
    template <class F>
    static void SendToBoth(GameObject& own, GameObject* bodyObject, const char* hookName, F&& call);
    static std::vector<Component*>& Scratch();

    std::vector<Candidate> candidates;
    std::vector<Collider::Shape> shapes;  // by candidate index
    std::vector<SweepEntry> sweep;        // by layer, then by left edge
    std::vector<std::size_t> layerStart;  // where each layer's entries begin in sweep (and end)
    std::vector<std::uint64_t> pairKeys;  // candidate indexes, lower << 32 | higher
    std::vector<std::uint64_t> sortedKeys;
    std::vector<std::uint32_t> bucketStart;
    std::vector<std::uint32_t> bucketFill;
    std::vector<Contact> contacts;  // this step's, sorted by creation orders
    std::vector<Contact> previous;
    std::uint64_t unloads = 0;  // a scene swapped inside a hook ends the step's delivery
};

template <class F>
void PhysicsWorld::SendToObject(GameObject& object, const char* hookName, F&& call) {
    // A nested send (a hook that sends) appends after this one's snapshot and trims back to it.
    std::vector<Component*>& scratch = Scratch();
    std::size_t start = scratch.size();
    for (auto& c : object.Components()) scratch.push_back(c.get());
    std::size_t end = scratch.size();
    for (std::size_t i = start; i < end; ++i) {
        Component* c = scratch[i];
        if (c->IsActiveAndEnabled()) CallHook(*c, hookName, [&] { call(*c); });
    }
    scratch.resize(start);
}

template <class F>
void PhysicsWorld::SendToBoth(GameObject& own, GameObject* bodyObject, const char* hookName, F&& call) {
    SendToObject(own, hookName, call);
    if (bodyObject != nullptr && bodyObject != &own) SendToObject(*bodyObject, hookName, call);
}

template <class F>
void PhysicsWorld::SendToListeners(Collider& collider, const char* hookName, F&& call) {
    Body2D* body = collider.AttachedBody();
    SendToBoth(collider.gameObject(), body != nullptr ? &body->gameObject() : nullptr, hookName, call);
}

}  // namespace engine
