/*
 * Builds a small tree of the active sorting groups each frame and uses it to rank draw items.
 * Begin must come first, then Note for each renderer's range, then Apply on the same list, since
 * members hold item indices into it. Begin stamps the objects that carry a group, Note finds a
 * renderer's innermost group through NodeOf, and Apply sorts the members and writes the outermost
 * group's keys into their items. Stamps with the frame number make old slot data stale without
 * clearing it.
 */
#include "engine/SortingGroupResolver.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/SortingGroup.h"

namespace engine {

namespace {
// A depth of 5 gives -5 and sorts before a depth of 2, which gives -2. NaN would break the
// ordering std::sort relies on, so non-finite depths count as 0.
float SortDepth(float z) { return std::isfinite(z) ? -z : 0.0f; }  // farther (larger z) sorts first
}  // namespace

// The reference holds until a call with a higher slot makes the vector grow.
SortingGroupResolver::SlotInfo& SortingGroupResolver::Info(const Transform& t) {
    std::uint32_t slot = t.gameObject().InstanceId().slot;
    if (slot >= slots.size()) slots.resize(slot + 1);
    return slots[slot];
}

void SortingGroupResolver::Begin() {
    ++frame;
    nodes.clear();
    members.clear();
    for (const SortingGroup* g : SortingGroup::All()) {
        if (!g->IsActiveAndEnabled()) continue;
        SlotInfo& info = Info(g->transform());
        // Two groups on one object: the first counts.
        if (info.groupStamp == frame) continue;
        info.groupStamp = frame;
        info.group = g;
    }
}

int SortingGroupResolver::NodeOf(const Transform& start) {
    // Walk up to the first transform already settled this frame, then settle the way back down.
    chain.clear();
    int node = -1;
    for (const Transform* t = &start; t != nullptr; t = t->Parent()) {
        SlotInfo& info = Info(*t);
        if (info.nodeStamp == frame) {
            node = info.node;
            break;
        }
        chain.push_back(t);
    }
    // Goes from the top down, so a parent node exists before its children. With groups on A and
    // its grandchild C, A becomes node 0 at depth 0, B between them takes over node 0, and C
    // becomes node 1 with parent 0 and depth 1.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        SlotInfo& info = Info(**it);
        if (info.groupStamp == frame) {
            const SortingGroup* g = info.group;
            int depth = node >= 0 ? nodes[static_cast<std::size_t>(node)].depth + 1 : 0;
            // UINT32_MAX means nothing drawn yet; the first range noted below this group replaces
            // it through std::min.
            nodes.push_back({node, depth, g->sortingLayer, g->sortingOrder, (*it)->Position().z, UINT32_MAX});
            node = static_cast<int>(nodes.size()) - 1;
        }
        info.nodeStamp = frame;
        info.node = node;
    }
    return node;
}

void SortingGroupResolver::Note(const Renderer& renderer, std::uint32_t first, std::uint32_t last) {
    if (first == last) return;
    int node = NodeOf(renderer.transform());
    if (node < 0) return;
    int outer = node;
    // Every enclosing group learns of the range, so each one knows its earliest item; the last
    // node reached is the outermost.
    for (int n = node; n >= 0; n = nodes[static_cast<std::size_t>(n)].parent) {
        Node& nd = nodes[static_cast<std::size_t>(n)];
        nd.firstSequence = std::min(nd.firstSequence, first);
        outer = n;
    }
    int entity = nodes[static_cast<std::size_t>(node)].depth >= 1 ? AtDepth(node, 1) : -1;
    for (std::uint32_t i = first; i < last; ++i) members.push_back({i, node, outer, entity, {}});
}

// The node must be at least this deep, otherwise it comes back unchanged; callers compare depths
// first.
int SortingGroupResolver::AtDepth(int node, int depth) const {
    while (nodes[static_cast<std::size_t>(node)].depth > depth) node = nodes[static_cast<std::size_t>(node)].parent;
    return node;
}

SortingGroupResolver::SortKey SortingGroupResolver::KeyOf(int node) const {
    const Node& nd = nodes[static_cast<std::size_t>(node)];
    return {nd.layer, nd.order, SortDepth(nd.z), nd.firstSequence};
}

// Both members share their group at depth 1, so the search starts at 2. If a sits in group 4
// inside group 1 and b sits directly in group 1, level 2 compares the key of group 4 with b's own
// item key. Past both depths the two items are compared, which ends the loop.
bool SortingGroupResolver::Before(const DrawList& list, const Member& a, const Member& b) const {
    const DrawItem& ia = list.items[a.item];
    const DrawItem& ib = list.items[b.item];
    int depthA = nodes[static_cast<std::size_t>(a.node)].depth;
    int depthB = nodes[static_cast<std::size_t>(b.node)].depth;
    // Find the first level where the two go separate ways: there each is either a nested group
    // (sorting as one) or the item itself.
    for (int level = 2;; ++level) {
        int na = level <= depthA ? AtDepth(a.node, level) : -1;
        int nb = level <= depthB ? AtDepth(b.node, level) : -1;
        if (na >= 0 && na == nb) continue;
        SortKey ka = na >= 0 ? KeyOf(na) : SortKey{ia.layer, ia.order, SortDepth(ia.z), ia.sequence};
        SortKey kb = nb >= 0 ? KeyOf(nb) : SortKey{ib.layer, ib.order, SortDepth(ib.z), ib.sequence};
        return ka < kb;
    }
}

void SortingGroupResolver::Apply(DrawList& list) {
    if (members.empty()) return;
    for (Member& m : members) {
        const DrawItem& item = list.items[m.item];
        m.key = m.entity >= 0 ? KeyOf(m.entity) : SortKey{item.layer, item.order, SortDepth(item.z), item.sequence};
    }
    // Items keep their own keys until every group is ranked. Most parts sit right in their
    // group: their own keys decide; only parts of the same nested group look deeper.
    std::sort(members.begin(), members.end(), [&](const Member& a, const Member& b) {
        // Brings the members of one outermost group together for ranking; the order among those
        // groups has no effect on the ranks.
        if (a.outer != b.outer) return a.outer < b.outer;
        if (a.entity >= 0 && a.entity == b.entity) return Before(list, a, b);
        if (a.key != b.key) return a.key < b.key;
        return a.item < b.item;
    });
    std::uint32_t rank = 0;
    int current = -1;
    for (const Member& m : members) {
        // Ranks restart for each outermost group: members with outer 0, 0, 0, 3, 3 get ranks 0, 1,
        // 2, 0, 1.
        if (m.outer != current) {
            current = m.outer;
            rank = 0;
        }
        const Node& o = nodes[static_cast<std::size_t>(m.outer)];
        DrawItem& item = list.items[m.item];
        item.layer = o.layer;
        item.order = o.order;
        item.z = std::isfinite(o.z) ? o.z : 0.0f;
        // Tells apart groups with equal layer, order and depth by their first item; the added 1
        // keeps the value above 0 even for item 0.
        item.groupSequence = o.firstSequence + 1;
        item.groupRank = rank++;
    }
}

}  // namespace engine
