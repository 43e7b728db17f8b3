/*
 * Copies the drawn list and counts its batches for later reading; Draw zeroes the overlay count,
 * so DrawOverlay has to come after it.
 */
#include "engine/backend/headless/HeadlessRenderer.h"

#include "engine/DebugOverlay.h"

namespace engine {

void HeadlessRenderer::Draw(const DrawList& list, const TextureRegistry& /*textures*/) {
    last = list;
    ++frames;
    batches = CountBatches(list);
    overlayItems = 0;
}

void HeadlessRenderer::DrawOverlay(const DebugOverlay& overlay) { overlayItems = overlay.Items().size(); }

std::size_t HeadlessRenderer::CountBatches(const DrawList& list) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        // Compares neighbours only: kinds A A B A make three batches.
        if (i == 0 || !list.items[i].BatchesWith(list.items[i - 1])) ++count;
    }
    return count;
}

}  // namespace engine
