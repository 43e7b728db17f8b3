#pragma once
// Turns the sorting groups above each renderer into draw-list keys: every item of a group gets the
// outermost group's layer, order and depth plus its rank inside the group, ranked the way the
// groups nest (a nested group sorts as one thing among its siblings).
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class Renderer;
class SortingGroup;
class Transform;

class SortingGroupResolver {
public:
    // Starts a frame: finds the active groups.
    void Begin();
    // The items [first, last) of the list were added by this renderer.
    void Note(const Renderer& renderer, std::uint32_t first, std::uint32_t last);
    // Writes the group keys into the noted items.
    void Apply(DrawList& list);

private:
    using SortKey = std::tuple<int, int, float, std::uint32_t>;  // layer, order, -z, sequence
    struct Node {
        int parent;  // -1 at the outermost group
        int depth;   // 0 at the outermost group
        int layer;
        int order;
        float z;
        std::uint32_t firstSequence;  // of the first item drawn under it
    };
    struct Member {
        std::uint32_t item;
        int node;   // the innermost group
        int outer;  // the outermost group
        int entity;  // the group it sorts as at depth 1 below the outermost, or -1 for the item itself
        SortKey key;  // of that entity
    };
    // The innermost active group at or above a transform, or -1.
    int NodeOf(const Transform& transform);
    // The ancestor of node at the given depth.
    int AtDepth(int node, int depth) const;
    SortKey KeyOf(int node) const;
    // Deeper comparison, for two items below the same nested group.
    bool Before(const DrawList& list, const Member& a, const Member& b) const;

    // Per-object lookups by the object's id slot, valid for the frame whose stamp they carry.
    struct SlotInfo {
        std::uint32_t groupStamp = 0;
        const SortingGroup* group = nullptr;
        std::uint32_t nodeStamp = 0;
        int node = -1;
    };
    SlotInfo& Info(const Transform& t);

    std::uint32_t frame = 0;
    std::vector<SlotInfo> slots;
    std::vector<Node> nodes;
    std::vector<Member> members;
    std::vector<const Transform*> chain;
};

}  // namespace engine
