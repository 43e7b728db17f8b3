/*
 * Rebuilds a draw list from the debug overlay, all of it in screen space on one high layer. Paint
 * flips each item's rectangle to a lower-left origin, then AddRect emits the panels and AddText
 * one quad per visible glyph. Text is left out while the font can't draw or its atlas isn't baked;
 * the panels still appear.
 */
#include "engine/backend/glfw/OverlayPainter.h"

#include <string>

#include "engine/DebugOverlay.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {
constexpr float kPadding = 4;
const Color kPanel{0, 0, 0, 0.6f};
// The overlay is drawn over everything, interface included.
constexpr int kOverlayLayer = 1 << 20;

void AddRect(DrawList& list, DrawItem keys, const Rect& r, TextureId texture, float u0, float v0, float u1, float v1,
             std::uint32_t rgba) {
    keys.texture = texture;
    // Corners run from the lower left, through lower right and upper right, to the upper left.
    const Vec2 corners[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
    list.AddQuad(keys, corners, u0, v0, u1, v1, rgba);
}

void AddText(DrawList& list, const DrawItem& keys, const std::string& text, float fontSize, Color color,
             const Rect& rect, bool wrap) {
    const Font& font = Fonts::Get();
    if (text.empty() || !font.CanDraw()) return;
    const FontAtlas& atlas = font.Atlas();
    if (!atlas.Baked()) return;
    TextStyle style;
    style.fontSize = fontSize;
    style.color = color;
    style.richText = false;  // debug text shows exactly what it was given
    style.wrap = wrap;
    LaidOutText laid;
    TextLayout::Build(font, text, style, rect, laid);
    int sizeIndex = atlas.SizeIndexFor(fontSize);
    // Glyph boxes are in pixels of the baked size, so they are scaled to the size asked for. Text
    // of size 12 from a size baked at 24 gives k = 0.5: a box from x0 = 2 to x1 = 14 starts 1
    // pixel right of the pen and is 6 wide.
    float k = fontSize / static_cast<float>(atlas.BakedSize(sizeIndex));
    for (const PlacedGlyph& g : laid.glyphs) {
        const FontAtlas::Box* box = atlas.Find(g.codePoint, sizeIndex);
        // Skips glyphs the atlas lacks and those with no width, which have nothing to draw.
        if (box == nullptr || box->x1 <= box->x0) continue;
        Rect quad{g.pen.x + box->x0 * k, g.pen.y + box->y0 * k, (box->x1 - box->x0) * k, (box->y1 - box->y0) * k};
        AddRect(list, keys, quad, atlas.Texture(), box->u0, box->v0, box->u1, box->v1, g.color.ToRgba8());
    }
}
}  // namespace

Rect OverlayPainter::FromTopLeft(const Rect& r, int screenHeight) {
    // The result's y is the rectangle's lower edge, hence the height is subtracted too: y 10 and
    // height 20 on a 720 pixel screen give 690.
    return {r.x, static_cast<float>(screenHeight) - r.y - r.height, r.width, r.height};
}

void OverlayPainter::Paint(const DebugOverlay& overlay, int width, int height, DrawList& list) {
    list.Clear();
    list.screenWidth = width;
    list.screenHeight = height;
    list.viewportPixels = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    DrawItem keys;
    keys.space = DrawItem::Space::Screen;
    keys.layer = kOverlayLayer;
    for (const DebugOverlay::Item& item : overlay.Items()) {
        Rect r = FromTopLeft(item.rect, height);
        if (item.kind == DebugOverlay::Item::Kind::TextArea) {
            AddRect(list, keys, r, 0, 0, 0, 1, 1, kPanel.ToRgba8());
            // Padding comes off both sides, so a 200 pixel wide area leaves 192 for the text to
            // wrap in.
            Rect inner{r.x + kPadding, r.y + kPadding, r.width - 2 * kPadding, r.height - 2 * kPadding};
            AddText(list, keys, item.text, static_cast<float>(kTextAreaFontSize), Color::White(), inner, true);
        } else {
            AddText(list, keys, item.text, static_cast<float>(item.fontSize), item.color, r, true);
        }
    }
}

}  // namespace engine
