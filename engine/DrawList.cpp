#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>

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
    DrawVertex ll{c[0].x, c[0].y, u0, v1, rgba};
    DrawVertex lr{c[1].x, c[1].y, u1, v1, rgba};
    DrawVertex ur{c[2].x, c[2].y, u1, v0, rgba};
    DrawVertex ul{c[3].x, c[3].y, u0, v0, rgba};
    vertices.insert(vertices.end(), {ll, lr, ur, ll, ur, ul});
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
    // A position gone NaN must not break the ordering (an inconsistent comparison is undefined
    // behaviour for the sort): such an item sorts as if at depth 0.
    for (DrawItem& item : items) {
        if (!std::isfinite(item.z)) item.z = 0;
    }
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.space != b.space) return a.space < b.space;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther (larger z) first, nearer on top
        if (a.SortSequence() != b.SortSequence()) return a.SortSequence() < b.SortSequence();
        if (a.groupRank != b.groupRank) return a.groupRank < b.groupRank;
        return a.sequence < b.sequence;
    });
}

}  // namespace engine
