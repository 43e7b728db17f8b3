#include "engine/backend/glfw/SpriteBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t Unit(float value) {
    if (!(value > 0)) return 0;  // also NaN
    if (value >= 1) return 255;
    return static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

// The engine's batching rule, with the material left out: it is in the vertices.
bool SameBatch(const DrawItem& previous, const DrawItem& item) {
    DrawItem keys = previous;
    keys.material = item.material;
    return keys.BatchesWith(item);
}
}  // namespace

void SpriteBatch::PackMaterial(const MaterialParams& m, GpuVertex& v) {
    float turns = std::isfinite(m.hue) ? m.hue / 360.0f : 0.0f;
    turns -= std::floor(turns);  // -30 degrees is 330
    v.hue = static_cast<std::uint8_t>(std::lround(turns * 256.0f) & 255);  // 256ths of a turn
    v.frozen = Unit(m.frozen);
    v.shine = Unit(m.shineWithTime);
    v.additive = m.additive ? 255 : 0;
    v.glow = Unit(m.glow * std::max(0.0f, std::min(1.0f, m.glowColor.a)));
    v.glowR = Unit(m.glowColor.r / kGlowRange);
    v.glowG = Unit(m.glowColor.g / kGlowRange);
    v.glowB = Unit(m.glowColor.b / kGlowRange);
}

void SpriteBatch::Build(const DrawList& list) {
    vertices.clear();
    batches.clear();
    vertices.reserve(list.vertices.size());
    const auto available = static_cast<std::uint32_t>(list.vertices.size());
    const DrawItem* previous = nullptr;
    for (const DrawItem& item : list.items) {
        // An item pointing past the vertex array is dropped, never read out of bounds.
        if (item.firstVertex > available || item.vertexCount > available - item.firstVertex) continue;
        std::uint32_t count = item.vertexCount - item.vertexCount % 3;
        if (count == 0) continue;
        if (previous == nullptr || !SameBatch(*previous, item)) {
            Batch b;
            b.space = item.space;
            b.texture = item.texture;
            b.clipped = item.clipped;
            b.clip = item.clip;
            b.firstVertex = static_cast<std::uint32_t>(vertices.size());
            batches.push_back(b);
        }
        Batch& batch = batches.back();
        GpuVertex packed;
        PackMaterial(item.material, packed);
        batch.glow = batch.glow || packed.glow > 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            const DrawVertex& d = list.vertices[item.firstVertex + i];
            packed.x = d.x;
            packed.y = d.y;
            packed.u = d.u;
            packed.v = d.v;
            packed.rgba = d.rgba;
            vertices.push_back(packed);
        }
        batch.vertexCount += count;
        previous = &item;
    }
}

}  // namespace engine
