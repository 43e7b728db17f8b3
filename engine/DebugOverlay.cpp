/*
 * Queues text for the debug layer in call order until Clear; text areas always use size 12 and
 * white.
 */
#include "engine/DebugOverlay.h"

#include <utility>

namespace engine {

void DebugOverlay::TextArea(Rect rect, std::string text) {
    items.push_back({Item::Kind::TextArea, rect, std::move(text), 12, Color::White()});
}

void DebugOverlay::Label(Rect rect, std::string text, int fontSize, Color color) {
    items.push_back({Item::Kind::Label, rect, std::move(text), fontSize, color});
}

}  // namespace engine
