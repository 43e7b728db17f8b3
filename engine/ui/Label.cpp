/*
 * Lays text out and turns the placed glyphs into quads from the font's atlas. Layout rebuilds only
 * when the font, style, rectangle or text differs from the copies kept with the last result. Those
 * copies are mutable so that a const Paint can refresh them, and callers get a reference to the
 * one stored layout, which the next rebuild overwrites.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Font.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiPainter.h"

namespace engine {

const Font& Label::GetFont() const { return Fonts::Get(fontName); }

TextStyle Label::Style() const {
    TextStyle style;
    style.fontSize = fontSize;
    // The tint has to go in here, because Paint takes its colours from the placed glyphs.
    style.color = DrawnColor();
    style.alignment = alignment;
    style.richText = richText;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    return style;
}

const LaidOutText& Label::Layout() const {
    RectTransform* rt = GetRectTransform();
    return Layout(rt != nullptr ? rt->LocalRect() : Rect{});
}

const LaidOutText& Label::Layout(const Rect& rect) const {
    const Font& font = GetFont();
    TextStyle style = Style();
    if (laidFont != &font || !(laidStyle == style) || !(laidRect == rect) || laidText != text) {
        TextLayout::Build(font, text, style, rect, laid);
        laidFont = &font;
        laidStyle = style;
        laidRect = rect;
        laidText = text;
    }
    return laid;
}

std::string Label::ShownText() const { return richText ? RichText::StripTags(text) : text; }

void Label::Paint(UiPainter& painter, const WidgetFrame& frame) const {
    if (text.empty()) return;
    const Font& font = GetFont();
    if (!font.CanDraw()) return;
    const LaidOutText& layout = Layout(frame.rect);
    const FontAtlas& atlas = font.Atlas();
    if (!atlas.Baked()) return;
    int sizeIndex = atlas.SizeIndexFor(fontSize * painter.PixelsPerUnit(frame.toCanvas));
    // The baked size is chosen by pixels on screen, but k scales to fontSize, since quads are in
    // widget units. At fontSize 14 and 2 pixels per unit the search is for 28; if that finds 32, k
    // is 14 / 32 = 0.4375.
    float k = fontSize / static_cast<float>(atlas.BakedSize(sizeIndex));
    painter.Begin(frame.toCanvas, atlas.Texture());
    Color lastColor = Color::Transparent();
    std::uint32_t rgba = 0;
    for (const PlacedGlyph& g : layout.glyphs) {
        if (g.color.a <= 0) continue;  // hidden letters keep their place and draw nothing
        const FontAtlas::Box* box = atlas.Find(g.codePoint, sizeIndex);
        if (box == nullptr || box->x1 <= box->x0) continue;
        // Packs the colour again only when it changes, so a run of one colour shares the value.
        if (!(g.color == lastColor)) {
            lastColor = g.color;
            rgba = g.color.ToRgba8();
        }
        Rect quad{g.pen.x + box->x0 * k, g.pen.y + box->y0 * k, (box->x1 - box->x0) * k, (box->y1 - box->y0) * k};
        painter.Add(quad, box->u0, box->v0, box->u1, box->v1, rgba);
    }
    painter.End();
}

}  // namespace engine
