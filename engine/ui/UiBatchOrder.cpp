/*
 * Renumbers one canvas's draw items so that those of one texture and clip come together without
 * disturbing what overlaps. Apply gives each item a layer from its bounding box, sorts by layer
 * and then by kind, and hands out new sequence numbers. The items stay where they are in the list;
 * only their sequence changes.
 */
#include "engine/ui/UiBatchOrder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

namespace engine {

namespace {
struct Bounds {
    // Starts inside out, so an item without vertices overlaps nothing and stays in layer 0.
    float x0 = std::numeric_limits<float>::max();
    float y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest();
    float y1 = std::numeric_limits<float>::lowest();
    // Shapes that only touch along an edge don't overlap.
    bool Overlaps(const Bounds& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Bounds BoundsOf(const DrawList& list, const DrawItem& item) {
    Bounds b;
    const std::size_t end = std::min<std::size_t>(list.vertices.size(), item.firstVertex + std::size_t{item.vertexCount});
    for (std::size_t v = item.firstVertex; v < end; ++v) {
        b.x0 = std::min(b.x0, list.vertices[v].x);
        b.y0 = std::min(b.y0, list.vertices[v].y);
        b.x1 = std::max(b.x1, list.vertices[v].x);
        b.y1 = std::max(b.y1, list.vertices[v].y);
    }
    return b;
}
}  // namespace

void UiBatchOrder::Apply(DrawList& list, std::size_t first, std::size_t last) {
    last = std::min(last, list.items.size());
    if (last <= first + 1) return;
    const std::size_t n = last - first;
    std::vector<Bounds> bounds(n);
    std::vector<int> layer(n, 0);
    std::uint32_t base = std::numeric_limits<std::uint32_t>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const DrawItem& item = list.items[first + i];
        bounds[i] = BoundsOf(list, item);
        base = std::min(base, item.sequence);
        for (std::size_t j = 0; j < i; ++j) {
            if (!bounds[i].Overlaps(bounds[j])) continue;
            const bool together = item.BatchesWith(list.items[first + j]);
            // Two separate buttons painted face, caption, face, caption get layers 0, 1, 0, 1, so
            // both faces come before both captions.
            layer[i] = std::max(layer[i], layer[j] + (together ? 0 : 1));
        }
    }
    // Within a layer, items of one kind go together; among them (and among the overlapping ones of
    // one kind) the painting order stays.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    auto kind = [&](std::size_t i) {
        const DrawItem& item = list.items[first + i];
        return std::make_tuple(item.texture, item.clipped, item.clip.x, item.clip.y, item.clip.width, item.clip.height);
    };
    // Stability matters: overlapping items that batch together can share a layer, and only their
    // original order keeps the later one on top.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (layer[a] != layer[b]) return layer[a] < layer[b];
        return kind(a) < kind(b);
    });
    // Counting on from the smallest old sequence reuses the canvas's own numbers: items at 40..43
    // stay within 40..43, so its place among other canvases holds.
    for (std::size_t rank = 0; rank < n; ++rank)
        list.items[first + order[rank]].sequence = base + static_cast<std::uint32_t>(rank);
}

}  // namespace engine
