#pragma once
// Turns the sorting groups above each renderer into draw-list keys: every item of a group gets the
// outermost group's layer, order and depth plus its rank inside the group, ranked the way the
// groups nest (a nested group sorts as one thing among its siblings).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class Renderer;
class SortingGroup;
class Transform;

class SortingGroupResolver {
public:
    // Starts a frame.
    void Begin();
    // The items [first, last) of the list were added by this renderer.
    void Note(const Renderer& renderer, std::uint32_t first, std::uint32_t last);
    // Writes the group keys into the noted items.
    void Apply(DrawList& list);

private:
    struct Node {
        const SortingGroup* group;
        int parent;  // -1 at the outermost group
        int depth;   // 0 at the outermost group
        int layer;
        int order;
        float z;
        std::uint32_t firstSequence;  // of the first item drawn under it
    };
    struct Member {
        std::uint32_t item;
        int node;  // the innermost group
    };
    // The innermost active group at or above a transform, or -1.
    int NodeOf(const Transform& transform);
    int Outermost(int node) const;
    // The ancestor of node at the given depth.
    int AtDepth(int node, int depth) const;
    bool Before(const DrawList& list, const Member& a, const Member& b) const;

    std::vector<Node> nodes;
    std::vector<Member> members;
    std::unordered_map<const Transform*, int> nodeOfTransform;
};

}  // namespace engine
