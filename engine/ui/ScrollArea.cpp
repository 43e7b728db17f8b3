/*
 * Scrolls a tall child inside the area's rectangle by shifting the child's anchoredPosition.
 * Extents measures both rectangles in the area's own units, and the other methods work from those
 * four edges. SetVerticalPosition, Drag and Scroll all end in ScrollBy, the one place that moves
 * the content and keeps it within range. BeginDrag has to run before Drag, which measures from the
 * start point it stores.
 */
#include "engine/ui/ScrollArea.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool ScrollArea::Extents(float& contentTop, float& contentBottom, float& viewTop, float& viewBottom) const {
    RectTransform* view = GetComponent<RectTransform>();
    RectTransform* moving = content.Get();
    if (view == nullptr || moving == nullptr) return false;
    Rect viewRect = view->LocalRect();
    // Takes a point from the content's space through the canvas into the area's, so the edges
    // compare directly even when the two are scaled differently.
    Affine2D toView = view->CanvasMatrix().Inverse().Then(moving->CanvasMatrix());
    Rect r = moving->LocalRect();
    contentTop = toView.Apply(Vec3(r.x, r.YMax())).y;
    contentBottom = toView.Apply(Vec3(r.x, r.y)).y;
    viewTop = viewRect.YMax();
    viewBottom = viewRect.y;
    return true;
}

float ScrollArea::ScrollRange() const {
    float ct = 0, cb = 0, vt = 0, vb = 0;
    if (!Extents(ct, cb, vt, vb)) return 0;
    return std::max(0.0f, (ct - cb) - (vt - vb));
}

float ScrollArea::VerticalPosition() const {
    float ct = 0, cb = 0, vt = 0, vb = 0;
    if (!Extents(ct, cb, vt, vb)) return 1;
    float range = std::max(0.0f, (ct - cb) - (vt - vb));
    if (range <= 0) return 1;
    // Content 300 high in an area of 100 has a range of 200; with its top 50 above the area's,
    // this gives 1 - 50 / 200 = 0.75.
    return std::clamp(1 - (ct - vt) / range, 0.0f, 1.0f);
}

void ScrollArea::SetVerticalPosition(float position) {
    float ct = 0, cb = 0, vt = 0, vb = 0;
    if (!Extents(ct, cb, vt, vb)) return;
    float range = std::max(0.0f, (ct - cb) - (vt - vb));
    float wantedTop = vt + (1 - std::clamp(position, 0.0f, 1.0f)) * range;
    ScrollBy(wantedTop - ct);
}

void ScrollArea::ScrollBy(float units) {
    float ct = 0, cb = 0, vt = 0, vb = 0;
    RectTransform* moving = content.Get();
    if (moving == nullptr || !Extents(ct, cb, vt, vb)) return;
    float range = std::max(0.0f, (ct - cb) - (vt - vb));
    // Offset of the content's top above the area's top: 0 (top shown) .. range (bottom shown).
    float offset = std::clamp(ct - vt + units, 0.0f, range);
    // The move left after clamping: at offset 180 of 200, a request for 40 moves 20. Content that
    // fits has range 0 and is brought back to the top.
    float move = offset - (ct - vt);
    // That move along the area's y, in the units anchoredPosition is measured in.
    Vec2 inCanvas = GetComponent<RectTransform>()->CanvasMatrix().ApplyVector({0, move});
    // anchoredPosition counts in the parent's units, so the move goes from canvas units through
    // the parent's inverse matrix.
    moving->anchoredPosition += moving->ParentCanvasMatrix().Inverse().ApplyVector(inCanvas);
}

float ScrollArea::PixelsPerUnit() const {
    RectTransform* view = GetComponent<RectTransform>();
    Canvas* canvas = view != nullptr ? view->GetCanvas() : nullptr;
    if (canvas == nullptr) return 1;
    Vec2 a = canvas->CanvasToScreen(view->CanvasMatrix().Apply(Vec3(0, 0)).XY());
    Vec2 b = canvas->CanvasToScreen(view->CanvasMatrix().Apply(Vec3(0, 1)).XY());
    float d = Vec2::Distance(a, b);
    // Drag divides by this, so an area scaled to nothing gives 1 instead of zero.
    return d > 1e-6f ? d : 1;
}

float ScrollArea::Offset() const {
    float ct = 0, cb = 0, vt = 0, vb = 0;
    return Extents(ct, cb, vt, vb) ? ct - vt : 0.0f;
}

void ScrollArea::BeginDrag(const PointerEvent& e) {
    dragFrom = e.pressScreen;
    dragFromOffset = Offset();
}

void ScrollArea::Drag(const PointerEvent& e) {
    // Measured from the press, not added up event by event, so after overshooting an end the
    // content waits until the pointer comes back. From offset 20, 30 pixels at 2 per unit ask for
    // 35.
    float wanted = dragFromOffset + (e.screen.y - dragFrom.y) / PixelsPerUnit();
    ScrollBy(wanted - Offset());
}

// A positive wheel step moves the content down, back towards its top.
void ScrollArea::Scroll(const PointerEvent& e) { ScrollBy(-e.scroll * scrollSensitivity); }

}  // namespace engine
