/*
 * Turns widget rectangles into textured triangles in the draw list. The constructor fixes the sort
 * keys and the output matrix for one canvas, and each Begin, Add, End run then becomes a single
 * item with one texture and one matrix. Begin must come before Add, which uses the matrix stored
 * there. The clip is read at End, so SetClip has to be called before that.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {

UiPainter::UiPainter(DrawList& drawList, const Canvas& canvas)
    : list(drawList), output(canvas.OutputMatrix()), canvasScale(canvas.ScaleFactor()) {
    if (canvas.mode == Canvas::Mode::Screen) {
        keys.space = DrawItem::Space::Screen;
        keys.order = canvas.sortingOrder;
    } else {
        keys.space = DrawItem::Space::World;
        keys.layer = canvas.sortingLayer;
        keys.order = canvas.sortingOrder;
        keys.z = canvas.transform().Position().z;
    }
    scratch.reserve(256);
}

void UiPainter::SetClip(bool clipped, Rect clipPixels) {
    keys.clipped = clipped;
    keys.clip = clipped ? clipPixels : Rect{};
}

// The root of the determinant averages the two axis scales: a widget scaled 2 by 8 has determinant
// 16 and counts as 4. A mirrored widget has a negative determinant, hence fabs.
float UiPainter::PixelsPerUnit(const Affine2D& widgetToCanvas) const {
    return canvasScale * std::sqrt(std::fabs(widgetToCanvas.Determinant()));
}

void UiPainter::Begin(const Affine2D& widgetToCanvas, TextureId texture) {
    current = output.Then(widgetToCanvas);
    keys.texture = texture;
    scratch.clear();
}

void UiPainter::Add(const Rect& local, float u0, float v0, float u1, float v1, std::uint32_t rgba) {
    auto at = [&](float x, float y, float u, float v) {
        Vec3 p = current.Apply(Vec3(x, y));
        return DrawVertex{p.x, p.y, u, v, rgba};
    };
    // The top edge (YMax) takes v0 and the bottom edge v1, so v runs against y.
    DrawVertex ll = at(local.x, local.y, u0, v1);
    DrawVertex lr = at(local.XMax(), local.y, u1, v1);
    DrawVertex ur = at(local.XMax(), local.YMax(), u1, v0);
    DrawVertex ul = at(local.x, local.YMax(), u0, v0);
    scratch.insert(scratch.end(), {ll, lr, ur, ll, ur, ul});
}

void UiPainter::End() {
    if (!scratch.empty()) list.AddTriangles(keys, scratch);
    scratch.clear();
}

void UiPainter::Quad(const Affine2D& widgetToCanvas, const Rect& local, TextureId texture, float u0, float v0, float u1,
                     float v1, std::uint32_t rgba) {
    Begin(widgetToCanvas, texture);
    Add(local, u0, v0, u1, v1, rgba);
    End();
}

}  // namespace engine
