/*
 * Finds where a widget lies by walking up to its nearest laid-out ancestor, working out that frame
 * first and placing this one inside it. Frames are not cached: each Frame call climbs to the top
 * again, so results follow the current fields and cost more with depth. Points go from widget
 * units through toCanvas to canvas space, then through the canvas to the screen or world; hit
 * tests and SetWorldPosition go the other way. When no canvas is above, the position queries
 * return canvas-space values unchanged.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// (a, b) is the widget's x axis after scale and rotation, and (c, d) its y axis. A quarter turn at
// scale 2 gives about (0, 2) and (-2, 0).
Affine2D PivotFrame(Vec2 at, const Transform& t) {
    float rad = t.LocalRotationZ() * Mathf::kDeg2Rad;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    Vec3 s = t.LocalScale();
    Affine2D m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = at.x;
    m.ty = at.y;
    return m;
}
}  // namespace

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotIn) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotIn;
}

// Reads the current pivot, so set the pivot first; changing it later can shift the rectangle.
// Margins of 10 left and 30 right with pivot 0.5 make the width 40 less than the parent's and the
// x offset 10 * 0.5 - 30 * 0.5 = -10.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot's anchor point is its share of the parent's span; the insets move the pivot off it.
    anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

RectTransform::Parent RectTransform::FindParent() const {
    Parent found;
    const GameObject& self = gameObject();
    // Only the root canvas counts as its own parent; an object with a nested canvas is laid out
    // like other widgets.
    if (auto* own = self.GetComponent<Canvas>(); own != nullptr && Canvas::RootOf(self) == own) {
        found.ownCanvas = own;
        return found;
    }
    // Ancestors with neither a RectTransform nor the root canvas are passed over, so their scale
    // and rotation do not reach this widget.
    for (const Transform* t = self.transform().Parent(); t != nullptr; t = t->Parent()) {
        const GameObject& up = t->gameObject();
        if (auto* parent = up.GetComponent<RectTransform>()) {
            found.rect = parent;
            return found;
        }
        if (auto* canvas = up.GetComponent<Canvas>(); canvas != nullptr && Canvas::RootOf(up) == canvas) {
            found.canvas = canvas;
            return found;
        }
    }
    return found;
}

WidgetFrame RectTransform::Parent::ParentFrame() const {
    if (rect != nullptr) return rect->Frame();
    if (canvas != nullptr) return {canvas->RootRect(), {}};
    return {};
}

// For a parent rectangle from x = -200 with width 400, anchors 0.25 and 0.75, sizeDelta -20 and
// pivot 0.5, the width is 200 - 20 = 180. The anchors fall at -100 and 100, so the pivot sits at 0
// plus anchoredPosition, and the rectangle starts at -90.
WidgetFrame RectTransform::FrameIn(const WidgetFrame& parent) const {
    const Rect& p = parent.rect;
    Vec2 size{(anchorMax.x - anchorMin.x) * p.width + sizeDelta.x,
              (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y};
    Vec2 anchorLow{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
    Vec2 anchorHigh{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
    Vec2 at = anchorLow + Vec2{(anchorHigh.x - anchorLow.x) * pivot.x, (anchorHigh.y - anchorLow.y) * pivot.y} +
              anchoredPosition;
    return {{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y},
            parent.toCanvas.Then(PivotFrame(at, gameObject().transform()))};
}

WidgetFrame RectTransform::Frame() const {
    Parent parent = FindParent();
    if (parent.ownCanvas != nullptr) return {parent.ownCanvas->RootRect(), {}};
    return FrameIn(parent.ParentFrame());
}

Vec2 RectTransform::Size() const {
    Rect r = LocalRect();
    return {r.width, r.height};
}

// Adds the difference because stretched anchors supply part of the size. A widget 180 wide with
// sizeDelta -20, asked to be 200 wide, ends with sizeDelta 0.
void RectTransform::SetSize(Vec2 size) { sizeDelta = sizeDelta + (size - Size()); }

Rect RectTransform::LocalRect() const { return Frame().rect; }

Affine2D RectTransform::CanvasMatrix() const { return Frame().toCanvas; }

// Directly under the root canvas this is the identity, since that rectangle is already in canvas
// space.
Affine2D RectTransform::ParentCanvasMatrix() const {
    Parent parent = FindParent();
    return parent.rect != nullptr ? parent.rect->CanvasMatrix() : Affine2D{};
}

void RectTransform::CanvasCorners(Vec2 out[4]) const {
    WidgetFrame f = Frame();
    const Rect& r = f.rect;
    const Affine2D& m = f.toCanvas;
    out[0] = m.Apply(Vec3(r.x, r.y)).XY();
    out[1] = m.Apply(Vec3(r.XMax(), r.y)).XY();
    out[2] = m.Apply(Vec3(r.XMax(), r.YMax())).XY();
    out[3] = m.Apply(Vec3(r.x, r.YMax())).XY();
}

namespace {
// Rotation or a negative scale can make a different corner the lowest or highest, so all four are
// compared.
Rect BoundsOf(const Vec2 c[4]) {
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Rect RectTransform::CanvasBounds() const {
    Vec2 c[4];
    CanvasCorners(c);
    return BoundsOf(c);
}

Rect RectTransform::ScreenBounds() const {
    Canvas* canvas = GetCanvas();
    Vec2 c[4];
    CanvasCorners(c);
    if (canvas != nullptr) {
        // Corners are converted before the box is taken, so the box fits their final positions.
        for (Vec2& p : c) p = canvas->CanvasToScreen(p);
    }
    return BoundsOf(c);
}

Canvas* RectTransform::GetCanvas() const { return Canvas::RootOf(gameObject()); }

Vec2 RectTransform::ScreenPosition() const {
    Canvas* canvas = GetCanvas();
    // The pivot is the origin of the widget's own units, so the zero vector maps to it.
    Vec2 p = CanvasMatrix().Apply(Vec3{}).XY();
    return canvas != nullptr ? canvas->CanvasToScreen(p) : p;
}

Vec2 RectTransform::ScreenCenter() const {
    Canvas* canvas = GetCanvas();
    Vec2 p = CanvasMatrix().Apply(Vec3(LocalRect().Center())).XY();
    return canvas != nullptr ? canvas->CanvasToScreen(p) : p;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    WidgetFrame f = Frame();
    return !IsCollapsed(f.toCanvas) && f.rect.Contains(ScreenToLocal(screen, f.toCanvas));
}

bool RectTransform::IsCollapsed(const Affine2D& toCanvas) {
    constexpr float kNoArea = 1e-10f;
    // The absolute value matters: a mirrored widget has a negative determinant but still covers an
    // area.
    return std::fabs(toCanvas.Determinant()) < kNoArea;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return ScreenToLocal(screen, CanvasMatrix()); }

// Taking the matrix as a parameter lets callers that already hold a frame avoid a second climb. It
// is inverted here, so check IsCollapsed first.
Vec2 RectTransform::ScreenToLocal(Vec2 screen, const Affine2D& toCanvas) const {
    Canvas* canvas = GetCanvas();
    Vec2 p = canvas != nullptr ? canvas->ScreenToCanvas(screen) : screen;
    return toCanvas.Inverse().Apply(Vec3(p)).XY();
}

Vec3 RectTransform::WorldPosition() const {
    Canvas* canvas = GetCanvas();
    Vec2 p = CanvasMatrix().Apply(Vec3{}).XY();
    return canvas != nullptr ? canvas->CanvasToWorld(p) : Vec3(p);
}

void RectTransform::SetWorldPosition(Vec3 world) {
    Canvas* canvas = GetCanvas();
    if (canvas == nullptr) return;
    // A world canvas undoes its output matrix. A screen canvas goes through the event camera to
    // pixels, or takes the world x and y as pixels when it has no camera.
    Vec2 target =
        canvas->mode == Canvas::Mode::World
            ? canvas->OutputMatrix().Inverse().Apply(world).XY()
            : canvas->ScreenToCanvas(canvas->EventCamera() != nullptr ? canvas->EventCamera()->WorldToScreenPoint(world)
                                                                      : world.XY());
    // The root canvas's own object takes its frame from the canvas, so anchoredPosition would not
    // move it.
    if (FindParent().ownCanvas != nullptr) return;
    Vec2 now = CanvasMatrix().Apply(Vec3{}).XY();
    // The pivot moves in the parent's units: undo the parent's scale and rotation.
    anchoredPosition += ParentCanvasMatrix().Inverse().ApplyVector(target - now);
}

}  // namespace engine
