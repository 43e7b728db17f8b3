#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

void DrawList::Clear() {
    vertices.clear();
    items.clear();
    globalTint = Color::White();
}

DrawItem& DrawList::AddQuad(const DrawItem& keys, const Vec2 c[4], float u0, float v0, float u1, float v1,
                            std::uint32_t rgba) {
    DrawItem item = keys;
    item.firstVertex = static_cast<std::uint32_t>(vertices.size());
    item.vertexCount = 6;
    item.sequence = static_cast<std::uint32_t>(items.size());
    std::size_t at = vertices.size();
    vertices.resize(at + 6);
    DrawVertex* v = &vertices[at];
    v[0] = {c[0].x, c[0].y, u0, v1, rgba};  // lower-left
    v[1] = {c[1].x, c[1].y, u1, v1, rgba};  // lower-right
    v[2] = {c[2].x, c[2].y, u1, v0, rgba};  // upper-right
    v[3] = v[0];
    v[4] = v[2];
    v[5] = {c[3].x, c[3].y, u0, v0, rgba};  // upper-left
    items.push_back(item);
    return items.back();
}

DrawItem& DrawList::AddTriangles(const DrawItem& keys, const std::vector<DrawVertex>& triangles) {
    DrawItem item = keys;
    item.firstVertex = static_cast<std::uint32_t>(vertices.size());
    item.vertexCount = static_cast<std::uint32_t>(triangles.size() - triangles.size() % 3);
    item.sequence = static_cast<std::uint32_t>(items.size());
    vertices.insert(vertices.end(), triangles.begin(), triangles.begin() + item.vertexCount);
    items.push_back(item);
    return items.back();
}

void DrawList::Sort() {
    // The keys are sorted apart from the items (which are large), then the items are put in place
    // once. The item's index is the last key: the order is total, and the sort stable.
    struct Key {
        DrawItem::Space space;
        int layer;
        int order;
        float negZ;  // farther (larger z) first, nearer on top
        std::uint32_t entity;
        std::uint32_t rank;
        std::uint32_t sequence;
        std::uint32_t index;
        bool operator<(const Key& o) const {
            return std::tie(space, layer, order, negZ, entity, rank, sequence, index) <
                   std::tie(o.space, o.layer, o.order, o.negZ, o.entity, o.rank, o.sequence, o.index);
        }
    };
    static thread_local std::vector<Key> keys;
    static thread_local std::vector<DrawItem> sorted;
    keys.clear();
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        DrawItem& item = items[i];
        // A position gone NaN must not break the ordering (an inconsistent comparison is undefined
        // behaviour for the sort): such an item sorts as if at depth 0.
        if (!std::isfinite(item.z)) item.z = 0;
        keys.push_back({item.space, item.layer, item.order, -item.z, item.SortSequence(), item.groupRank, item.sequence,
                        static_cast<std::uint32_t>(i)});
    }
    std::sort(keys.begin(), keys.end());
    sorted.clear();
    sorted.reserve(items.size());
    for (const Key& k : keys) sorted.push_back(items[k.index]);
    items.swap(sorted);
}

}  // namespace engine
