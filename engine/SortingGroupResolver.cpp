#include "engine/SortingGroupResolver.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SortingGroup.h"

namespace engine {

void SortingGroupResolver::Begin() {
    nodes.clear();
    members.clear();
    nodeOfTransform.clear();
}

int SortingGroupResolver::NodeOf(const Transform& start) {
    // Walk up to the first transform already known, then settle the way back down.
    std::vector<const Transform*> chain;
    int node = -1;
    for (const Transform* t = &start; t != nullptr; t = t->Parent()) {
        if (auto it = nodeOfTransform.find(t); it != nodeOfTransform.end()) {
            node = it->second;
            break;
        }
        chain.push_back(t);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform* t = *it;
        const SortingGroup* group = t->gameObject().GetComponent<SortingGroup>();
        if (group != nullptr && group->IsActiveAndEnabled()) {
            float z = t->Position().z;
            int depth = node >= 0 ? nodes[static_cast<std::size_t>(node)].depth + 1 : 0;
            nodes.push_back({group, node, depth, group->sortingLayer, group->sortingOrder, std::isfinite(z) ? z : 0,
                             UINT32_MAX});
            node = static_cast<int>(nodes.size()) - 1;
        }
        nodeOfTransform[t] = node;
    }
    return node;
}

void SortingGroupResolver::Note(const Renderer& renderer, std::uint32_t first, std::uint32_t last) {
    if (first == last) return;
    int node = NodeOf(renderer.transform());
    if (node < 0) return;
    for (int n = node; n >= 0; n = nodes[static_cast<std::size_t>(n)].parent) {
        Node& nd = nodes[static_cast<std::size_t>(n)];
        nd.firstSequence = std::min(nd.firstSequence, first);
    }
    for (std::uint32_t i = first; i < last; ++i) members.push_back({i, node});
}

int SortingGroupResolver::Outermost(int node) const {
    while (nodes[static_cast<std::size_t>(node)].parent >= 0) node = nodes[static_cast<std::size_t>(node)].parent;
    return node;
}

int SortingGroupResolver::AtDepth(int node, int depth) const {
    while (nodes[static_cast<std::size_t>(node)].depth > depth) node = nodes[static_cast<std::size_t>(node)].parent;
    return node;
}

bool SortingGroupResolver::Before(const DrawList& list, const Member& a, const Member& b) const {
    const DrawItem& ia = list.items[a.item];
    const DrawItem& ib = list.items[b.item];
    int depthA = nodes[static_cast<std::size_t>(a.node)].depth;
    int depthB = nodes[static_cast<std::size_t>(b.node)].depth;
    // Below the shared outermost group, find the first level where the two go separate ways: there
    // each is either a nested group (sorting as one) or the item itself.
    for (int level = 1;; ++level) {
        int na = level <= depthA ? AtDepth(a.node, level) : -1;
        int nb = level <= depthB ? AtDepth(b.node, level) : -1;
        if (na >= 0 && na == nb) continue;
        auto keys = [&](int n, const DrawItem& item) {
            if (n >= 0) {
                const Node& nd = nodes[static_cast<std::size_t>(n)];
                return std::make_tuple(nd.layer, nd.order, -nd.z, nd.firstSequence);
            }
            return std::make_tuple(item.layer, item.order, std::isfinite(item.z) ? -item.z : 0.0f, item.sequence);
        };
        return keys(na, ia) < keys(nb, ib);
    }
}

void SortingGroupResolver::Apply(DrawList& list) {
    if (members.empty()) return;
    // Items keep their own keys until every group is ranked.
    std::stable_sort(members.begin(), members.end(), [&](const Member& a, const Member& b) {
        int oa = Outermost(a.node);
        int ob = Outermost(b.node);
        if (oa != ob) return oa < ob;
        return Before(list, a, b);
    });
    std::uint32_t rank = 0;
    int current = -1;
    for (const Member& m : members) {
        int outer = Outermost(m.node);
        if (outer != current) {
            current = outer;
            rank = 0;
        }
        const Node& o = nodes[static_cast<std::size_t>(outer)];
        DrawItem& item = list.items[m.item];
        item.layer = o.layer;
        item.order = o.order;
        item.z = o.z;
        item.groupSequence = o.firstSequence + 1;
        item.groupRank = rank++;
    }
}

}  // namespace engine
