#pragma once
// The immediate-mode debug layer: components add text areas and labels at pixel rectangles while
// the overlay is drawn; the backend shows them on top of the frame.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"

namespace engine {

class DebugOverlay {
public:
    struct Item {
        enum class Kind { TextArea, Label } kind;
        Rect rect;  // pixels from the top-left corner of the screen
        std::string text;
        int fontSize = 12;
        Color color = Color::White();
    };

    void TextArea(Rect rect, std::string text);
    void Label(Rect rect, std::string text, int fontSize = 12, Color color = Color::White());

    const std::vector<Item>& Items() const { return items; }
    void Clear() { items.clear(); }
    bool Visible() const { return visible; }
    void SetVisible(bool value) { visible = value; }

private:
    std::vector<Item> items;
    bool visible = false;
};

}  // namespace engine
