#pragma once
// Where a widget sits on its canvas: a rectangle anchored to its parent's rectangle (the nearest
// object above it with a RectTransform, or the canvas), placed by its pivot. The object's transform
// adds its scale and rotation about the pivot; its position is not used.
//
// The rectangle: its corners follow the anchors (fractions of the parent's rectangle) plus
// sizeDelta; the pivot sits at anchoredPosition from the anchor point the pivot picks between the
// anchors. With both anchors at one point sizeDelta is simply the size.
#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace engine {

class Canvas;

// A widget's rectangle in its own units (around its pivot) and its units to canvas space.
struct WidgetFrame {
    Rect rect;
    Affine2D toCanvas;
};

class RectTransform : public Copyable<RectTransform> {
public:
    RectTransform() : Copyable(UiRole::RectTransform) {}
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Anchors at one point of the parent, a fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotIn = {0.5f, 0.5f});
    // Anchors at the parent's corners, inset by these margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // The size the rectangle has; SetSize keeps the anchors and changes sizeDelta.
    Vec2 Size() const;
    void SetSize(Vec2 size);

    // The rectangle around the pivot, in this widget's own units (before its scale and rotation).
    Rect LocalRect() const;
    // Both at once, from the parent's (what the UI system uses walking a canvas from the top).
    WidgetFrame FrameIn(const WidgetFrame& parent) const;
    WidgetFrame Frame() const;
    // This widget's units to canvas space.
    Affine2D CanvasMatrix() const;
    // The units anchoredPosition is measured in (the parent's) to canvas space.
    Affine2D ParentCanvasMatrix() const;
    // The four corners in canvas space: lower-left, lower-right, upper-right, upper-left.
    void CanvasCorners(Vec2 out[4]) const;
    // The axis-aligned box around the corners, in canvas space and in screen pixels.
    Rect CanvasBounds() const;
    Rect ScreenBounds() const;

    // The canvas this widget is on (the outermost one above it); null when none.
    Canvas* GetCanvas() const;
    // The pivot in screen pixels, the rectangle's centre in screen pixels.
    Vec2 ScreenPosition() const;
    Vec2 ScreenCenter() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // A widget squeezed to nothing (scaled to 0 on an axis, as a closed panel is): it covers no
    // point, so it takes no press (its inverse would map every point onto its pivot).
    static bool IsCollapsed(const Affine2D& toCanvas);
    // The pivot on the battlefield: a world canvas through its transform, a screen canvas through
    // the main camera (on the plane z = 0). SetWorldPosition moves the widget so its pivot is there.
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    // A screen point in this widget's own units (relative to its pivot).
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 ScreenToLocal(Vec2 screen, const Affine2D& toCanvas) const;

private:
    // What this widget is laid out in: a parent widget, the root canvas, or (on the canvas's own
    // object) the canvas itself.
    struct Parent {
        const RectTransform* rect = nullptr;
        const Canvas* canvas = nullptr;
        const Canvas* ownCanvas = nullptr;
        WidgetFrame ParentFrame() const;
    };
    Parent FindParent() const;
};

}  // namespace engine
