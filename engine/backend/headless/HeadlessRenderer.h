#pragma once
// The render backend of headless runs and tests: draws nothing, keeps the last frame's draw list
// and counts frames, items and the batches a real renderer would issue for them.
#include <cstddef>

#include "engine/DrawList.h"
#include "engine/RenderBackend.h"

namespace engine {

class HeadlessRenderer : public RenderBackend {
public:
    void Draw(const DrawList& list, const TextureRegistry& textures) override;
    void DrawOverlay(const DebugOverlay& overlay) override;

    const DrawList& LastFrame() const { return last; }
    long Frames() const { return frames; }
    std::size_t ItemCount() const { return last.items.size(); }
    // Runs of consecutive items a renderer can draw in one call (DrawItem::BatchesWith).
    std::size_t BatchCount() const { return batches; }
    std::size_t OverlayItemCount() const { return overlayItems; }

    static std::size_t CountBatches(const DrawList& list);

private:
    DrawList last;
    long frames = 0;
    std::size_t batches = 0;
    std::size_t overlayItems = 0;
};

}  // namespace engine
