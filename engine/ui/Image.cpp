/*
 * Turns a picture's sprite, colour and rectangle into quads for the painter. Painting and hit
 * testing share DrawnRect, so the empty bars left by fitting a sprite do not count as a hit. Paint
 * takes one of three routes: a plain coloured quad without a sprite, up to nine cells for a sliced
 * sprite with a border, one stretched quad otherwise.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/Sprite.h"
#include "engine/Sprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {
// Canvas units of a sprite's pixels: a sprite of 100 pixels per unit keeps one pixel per unit.
constexpr float kReferencePixelsPerUnit = 100;
}  // namespace

// Keeps only a pointer to the sprite, and an override already set still shows in front of it.
void Image::SetSprite(std::string_view name) { sprite = &Sprites::Get(name); }

Rect Image::DrawnRect() const {
    RectTransform* rt = GetRectTransform();
    return rt != nullptr ? DrawnRect(rt->LocalRect()) : Rect{};
}

Rect Image::DrawnRect(const Rect& r) const {
    const Sprite* shown = ShownSprite();
    // The height checks guard the two divisions below; a sliced picture ignores preserveAspect.
    if (!preserveAspect || type != Type::Simple || shown == nullptr || shown->pixelRect.height <= 0 || r.height <= 0) {
        return r;
    }
    float aspect = shown->pixelRect.width / shown->pixelRect.height;
    // A 200x100 sprite has aspect 2: in a 300x100 rectangle it is 200 wide, moved in by 50; in a
    // 100x100 one it is 50 high, moved up by 25.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

bool Image::Contains(Vec2 local, const Rect& rect) const { return DrawnRect(rect).Contains(local); }

void Image::Paint(UiPainter& painter, const WidgetFrame& frame) const {
    Color c = DrawnColor();
    // Contains does not look at the colour, so a fully clear picture still covers its points.
    if (c.a <= 0) return;
    std::uint32_t rgba = c.ToRgba8();
    Rect r = DrawnRect(frame.rect);
    const Sprite* shown = ShownSprite();
    if (shown == nullptr) {
        painter.Quad(frame.toCanvas, r, 0, 0, 0, 1, 1, rgba);
        return;
    }
    if (type == Type::Sliced && !shown->border.IsZero()) {
        // PaintSliced only adds to the item already open, so Begin and End must enclose it.
        painter.Begin(frame.toCanvas, shown->texture);
        PaintSliced(painter, *shown, r, rgba, fillCenter);
        painter.End();
        return;
    }
    SpriteUv uv = shown->Uv();
    painter.Quad(frame.toCanvas, r, shown->texture, uv.u0, uv.v0, uv.u1, uv.v1, rgba);
}

void Image::PaintSliced(UiPainter& painter, const Sprite& shown, const Rect& r, std::uint32_t rgba, bool fillCenter) {
    const SpriteBorder& b = shown.border;
    // At 50 pixels per unit a 10-pixel border is 20 canvas units thick.
    float unitsPerPixel = kReferencePixelsPerUnit / std::max(shown.pixelsPerUnit, 1e-3f);
    float left = b.left * unitsPerPixel;
    float right = b.right * unitsPerPixel;
    float bottom = b.bottom * unitsPerPixel;
    float top = b.top * unitsPerPixel;
    // A rectangle smaller than its borders shrinks them in proportion, never turns them inside out.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5; the middle column is
        // left with no width and is skipped below.
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    SpriteUv uv = shown.Uv();
    float pw = std::max(shown.pixelRect.width, 1e-3f);
    float ph = std::max(shown.pixelRect.height, 1e-3f);
    const float xs[4] = {r.x, r.x + left, r.XMax() - right, r.XMax()};
    const float ys[4] = {r.y, r.y + bottom, r.YMax() - top, r.YMax()};
    // The cuts use the border in sprite pixels, not the shrunk sizes, so a squeezed border still
    // shows its whole artwork.
    const float us[4] = {uv.u0, uv.u0 + (uv.u1 - uv.u0) * b.left / pw, uv.u1 - (uv.u1 - uv.u0) * b.right / pw, uv.u1};
    // v grows downwards in the texture: the bottom row of the rectangle is v1.
    const float vs[4] = {uv.v1, uv.v1 - (uv.v1 - uv.v0) * b.bottom / ph, uv.v0 + (uv.v1 - uv.v0) * b.top / ph, uv.v0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            painter.Add(cell, us[col], vs[row + 1], us[col + 1], vs[row], rgba);
        }
    }
}

}  // namespace engine
