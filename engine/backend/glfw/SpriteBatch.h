#pragma once
// What the GL renderer sends to the GPU for one frame: every item's triangles in drawing order
// with its material settings packed into the vertices, as indexed triangles (a quad is four
// vertices, not six), cut into batches that share a texture, a space (world or screen) and a clip
// rectangle. A batch is one draw call: since the material
// travels in the vertices, sprites with different effects still share one (the engine's
// DrawItem::BatchesWith rule, material aside).
#include <cstdint>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

// One vertex as the shader reads it (28 bytes).
struct GpuVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint32_t rgba = 0xFFFFFFFFu;  // as DrawVertex: red in the high byte
    // Hue rotation (degrees / 360, wrapped), frozen, shine, additive: each 0..255 for 0..1.
    std::uint8_t hue = 0, frozen = 0, shine = 0, additive = 0;
    // Glow colour divided by kGlowRange (HDR colours keep their strength), and the glow amount.
    std::uint8_t glowR = 0, glowG = 0, glowB = 0, glow = 0;
};
static_assert(sizeof(GpuVertex) == 28);

struct Batch {
    DrawItem::Space space = DrawItem::Space::World;
    TextureId texture = 0;
    bool clipped = false;
    Rect clip;
    bool glow = false;  // some item in it glows: the shader samples the neighbouring texels
    // Its vertices start at baseVertex; its 16-bit indices count from there.
    std::uint32_t baseVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class SpriteBatch {
public:
    // Glow colours up to this bright keep their strength before the glow saturates.
    static constexpr float kGlowRange = 16.0f;
    // 16-bit indices (all GLES 2 and WebGL 1 have): a batch that would need more vertices is split.
    static constexpr std::uint32_t kMaxBatchVertices = 65535;

    // Rebuilds vertices and batches from the list's items, which come in drawing order.
    void Build(const DrawList& list);
    static void PackMaterial(const MaterialParams& material, GpuVertex& vertex);

    const std::vector<GpuVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint16_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    void StartBatch(const DrawItem& item);

    std::vector<GpuVertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
