#pragma once
// How a canvas's widgets share draw calls: painted back to front, a row of buttons alternates
// between the picture atlas and the font's texture (face, caption, face, caption...), one draw call
// each. Widgets that don't overlap may be drawn in any order, so each is given the earliest "layer"
// its overlaps allow (one above every overlapping widget of another texture, level with an
// overlapping one of the same texture) and the canvas is drawn layer by layer, texture by texture.
// What overlaps still draws in painting order.
#include <cstddef>

#include "engine/DrawList.h"

namespace engine {

class UiBatchOrder {
public:
    // Renumbers the sequences of list.items[first, last), one canvas's items as painted (their
    // sequences consecutive), so that the list's sort draws them in the batching order.
    static void Apply(DrawList& list, std::size_t first, std::size_t last);
};

}  // namespace engine
