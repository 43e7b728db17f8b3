/*
 * Turns a draw list into three arrays: packed vertices, 16-bit indices and the batches that cut
 * them into draw calls. Build walks the items in order, opens a batch through StartBatch when an
 * item cannot join the last one, and packs the item's material once to copy it into its vertices.
 * Build clears the arrays first, so they describe the latest list alone.
 */
#include "engine/backend/glfw/SpriteBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Rounds to the nearest step: 0.5 gives 127.5, stored as 128.
std::uint8_t Unit(float value) {
    if (!(value > 0)) return 0;  // also NaN
    if (value >= 1) return 255;
    return static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

bool SameVertex(const DrawVertex& a, const DrawVertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.rgba == b.rgba;
}

// The engine's batching rule, with the material left out: it is in the vertices.
bool SameBatch(const DrawItem& previous, const DrawItem& item) {
    // The copy takes over the new item's material, so BatchesWith finds no difference there and
    // decides on the rest.
    DrawItem keys = previous;
    keys.material = item.material;
    return keys.BatchesWith(item);
}
}  // namespace

void SpriteBatch::PackMaterial(const MaterialParams& m, GpuVertex& v) {
    float turns = std::isfinite(m.hue) ? m.hue / 360.0f : 0.0f;
    turns -= std::floor(turns);                                            // -30 degrees is 330
    // The mask wraps a hue that rounds up to a full turn: 359.9 degrees gives 256, stored as 0.
    // 120 degrees gives 85.
    v.hue = static_cast<std::uint8_t>(std::lround(turns * 256.0f) & 255);  // 256ths of a turn
    v.frozen = Unit(m.frozen);
    v.shine = Unit(m.shineWithTime);
    v.additive = m.additive ? 255 : 0;
    v.glow = Unit(m.glow * std::max(0.0f, std::min(1.0f, m.glowColor.a)));
    // A channel of 4.0 becomes 0.25 and is stored as 64; from kGlowRange up it stays at 255.
    v.glowR = Unit(m.glowColor.r / kGlowRange);
    v.glowG = Unit(m.glowColor.g / kGlowRange);
    v.glowB = Unit(m.glowColor.b / kGlowRange);
}

// Takes the current array sizes as the batch's start, so it must run before the item's vertices
// and indices are appended.
void SpriteBatch::StartBatch(const DrawItem& item) {
    Batch b;
    b.space = item.space;
    b.texture = item.texture;
    b.clipped = item.clipped;
    b.clip = item.clip;
    b.baseVertex = static_cast<std::uint32_t>(vertices.size());
    b.firstIndex = static_cast<std::uint32_t>(indices.size());
    batches.push_back(b);
}

void SpriteBatch::Build(const DrawList& list) {
    vertices.clear();
    indices.clear();
    batches.clear();
    vertices.reserve(list.vertices.size());
    indices.reserve(list.vertices.size());
    const auto available = static_cast<std::uint32_t>(list.vertices.size());
    const DrawItem* previous = nullptr;
    for (const DrawItem& item : list.items) {
        // An item pointing past the vertex array is dropped, never read out of bounds.
        if (item.firstVertex > available || item.vertexCount > available - item.firstVertex) continue;
        // Leftover vertices that make no whole triangle are dropped: 7 count as 6.
        std::uint32_t count = item.vertexCount - item.vertexCount % 3;
        if (count == 0) continue;
        const DrawVertex* src = &list.vertices[item.firstVertex];
        // A quad as the draw list writes it (ll, lr, ur, ll, ur, ul) needs only its four corners.
        const bool quad = count == 6 && SameVertex(src[0], src[3]) && SameVertex(src[2], src[4]);
        const std::uint32_t needed = quad ? 4 : count;
        if (needed > kMaxBatchVertices) continue;  // no draw list makes such an item; refuse rather than wrap
        // Skipped items never reach previous, so it describes the last item in the open batch;
        // while it is null there is no batch for back() to return.
        if (previous == nullptr || !SameBatch(*previous, item) ||
            batches.back().vertexCount + needed > kMaxBatchVertices) {
            StartBatch(item);
        }
        previous = &item;
        Batch& batch = batches.back();
        GpuVertex packed;
        PackMaterial(item.material, packed);
        batch.glow = batch.glow || packed.glow > 0;
        // Indices count from the batch's baseVertex, so the old vertexCount is read before it
        // grows below. The vertex limit keeps the highest index at 65534.
        const auto first = static_cast<std::uint16_t>(batch.vertexCount);
        auto emit = [&](const DrawVertex& d) {
            packed.x = d.x;
            packed.y = d.y;
            packed.u = d.u;
            packed.v = d.v;
            packed.rgba = d.rgba;
            vertices.push_back(packed);
        };
        if (quad) {
            emit(src[0]);
            emit(src[1]);
            emit(src[2]);
            emit(src[5]);
            // The same two triangles as the six source vertices: corner 3 is src[5], and the
            // repeats src[3] and src[4] become indices 0 and 2.
            const std::uint16_t corners[6] = {0, 1, 2, 0, 2, 3};
            for (std::uint16_t c : corners) indices.push_back(static_cast<std::uint16_t>(first + c));
        } else {
            for (std::uint32_t i = 0; i < count; ++i) {
                emit(src[i]);
                indices.push_back(static_cast<std::uint16_t>(first + i));
            }
        }
        batch.vertexCount += needed;
        batch.indexCount += count;
    }
}

}  // namespace engine
