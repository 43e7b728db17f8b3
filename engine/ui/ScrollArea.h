#pragma once
// A window onto a taller list (the day buttons of the campaign menu): what lies outside its
// rectangle is cut off and cannot be clicked, and dragging or turning the wheel scrolls the
// content up and down, never past its top or bottom.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class RectTransform;

class ScrollArea : public Copyable<ScrollArea>, public PointerTarget {
public:
    ScrollArea() : Copyable(UiRole::ScrollArea) {}
    // The tall child that moves; its anchoredPosition.y is what scrolling changes.
    Handle<RectTransform> content;
    // Canvas units moved per wheel step.
    float scrollSensitivity = 40;

    // How far the content can move: its height beyond the area's, in canvas units (0 when it fits).
    float ScrollRange() const;
    // 1 with the content's top at the area's top, 0 with its bottom at the area's bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    // Moves the content up by this many canvas units (down when negative), within its range.
    void ScrollBy(float units);

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void BeginDrag(const PointerEvent& e) override;
    void Drag(const PointerEvent& e) override;
    void Scroll(const PointerEvent& e) override;

private:
    // The content's top and bottom in the area's own units, and the area's.
    bool Extents(float& contentTop, float& contentBottom, float& viewTop, float& viewBottom) const;
    // How far the content's top is above the area's top, in the area's units.
    float Offset() const;
    // Screen pixels per unit of the area, upwards.
    float PixelsPerUnit() const;

    // The drag follows the pointer from where it was pressed, the pixels before the drag began too.
    Vec2 dragFrom;
    float dragFromOffset = 0;
};

}  // namespace engine
