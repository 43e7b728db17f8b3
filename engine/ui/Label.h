#pragma once
// Text on a canvas: a caption, a counter, a line of dialogue. It is laid out in its rectangle
// (wrapped, aligned, with colour tags) and drawn from the font's atlas at the baked size nearest
// to what it measures on screen. Labels do not take the pointer unless asked: text over the
// battlefield must not swallow its clicks.
#include <string>

#include "engine/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class Label : public Copyable<Label, Graphic> {
public:
    std::string text;
    std::string fontName{"default"};
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;

    Label() { raycastTarget = false; }

    const Font& GetFont() const;
    // The text as laid out now; kept until the text, its look or its rectangle change.
    const LaidOutText& Layout() const;
    const LaidOutText& Layout(const Rect& rect) const;
    // The text as a reader sees it: colour tags removed.
    std::string ShownText() const;

    void Paint(UiPainter& painter, const WidgetFrame& frame) const override;

private:
    TextStyle Style() const;

    mutable LaidOutText laid;
    mutable std::string laidText;
    mutable TextStyle laidStyle;
    mutable Rect laidRect;
    mutable const Font* laidFont = nullptr;
};

}  // namespace engine
