#pragma once
// The shape an object is touched, hit and clicked by: trigger contacts, overlap queries, particle
// hits and the pointer all find objects through their colliders.
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class Body2D;

class Collider : public Component {
public:
    // Where a collider is in the world: an axis-aligned box or a circle. A box turned with its
    // object is taken as the axis-aligned box around it.
    struct Shape {
        enum class Kind { Box, Circle };
        Kind kind = Kind::Box;
        Vec2 center;
        Vec2 halfSize;     // boxes
        float radius = 0;  // circles

        static Shape Box(Vec2 center, Vec2 size);
        static Shape Circle(Vec2 center, float radius);
        Rect Bounds() const;
        // The boundary counts: a click on an edge hits.
        bool Contains(Vec2 point) const;
        // Shapes overlap when they share some area: boxes that only touch along an edge do not.
        bool Overlaps(const Shape& other) const;
        bool IsFinite() const;
    };

    // Relative to the object, in its own units (scaled and mirrored with it).
    Vec2 offset;
    // Triggers report contacts; two non-triggers never meet (there is no solid collision).
    bool isTrigger = true;

    Collider() = default;
    Collider(const Collider& other);  // the settings; a copy is a new collider with its own contacts

    // The shape as the object stands now.
    virtual Shape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool OverlapPoint(Vec2 point) const { return WorldShape().Contains(point); }
    // In contact with the other as of the last physics step (and both still enabled and active).
    bool IsTouching(const Collider& other) const;
    // The body on this object or the nearest parent, or null.
    Body2D* AttachedBody() const;
    // Unique among every collider that ever lived: "the last spell hit" compares these.
    ObjectId Id() const { return InstanceId(); }
    // The object's physics layer; a layer outside 0..31 reads as 0 (logged once).
    int LayerIndex() const;

    // Breaks ties between colliders at the same depth under the pointer: the higher is in front.
    // By default it asks the source the renderer installs (its drawing order), else 0.
    virtual int PointerOrder() const;
    static void SetPointerOrderSource(std::function<int(const GameObject&)> source);
    static const std::function<int(const GameObject&)>& PointerOrderSource();

    // Engine use: the order colliders came into being (never reused), and a count that moves on
    // each time the collider is disabled, so a contact made before cannot carry over.
    std::uint64_t CreationOrder() const { return creationOrder; }
    std::uint32_t ContactEpoch() const { return contactEpoch; }

    void OnAttach() override;
    void OnDetach() override;
    void OnDisable() final;

private:
    std::uint64_t creationOrder = 0;
    std::uint32_t contactEpoch = 0;
};

}  // namespace engine
