#pragma once
// What a widget that answers the pointer implements (buttons, sliders, toggles, drop-downs, scroll
// areas). The UI system finds, for each kind of event, the first target at or above the widget hit:
// presses and clicks go to one that handles presses, drags to one that handles drags, so a drag
// that starts on a button inside a scroll area scrolls the area and the button is not clicked.
#include "engine/Vec2.h"

namespace engine {

struct PointerEvent {
    Vec2 screen;       // pixels, origin lower-left
    Vec2 delta;        // movement since the last frame, pixels
    Vec2 pressScreen;  // where the press began
    float scroll = 0;  // wheel steps this frame, positive away from the player
};

class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }
    // Off: a drag begins with the first movement (a slider's handle), not after a few pixels.
    virtual bool DragNeedsThreshold() const { return true; }

    virtual void PointerEnter(const PointerEvent& /*e*/) {}
    virtual void PointerExit(const PointerEvent& /*e*/) {}
    virtual void PointerDown(const PointerEvent& /*e*/) {}
    // The press ends: released, or taken over by a drag.
    virtual void PointerUp(const PointerEvent& /*e*/) {}
    // Pressed and released on this same target.
    virtual void PointerClick(const PointerEvent& /*e*/) {}
    virtual void BeginDrag(const PointerEvent& /*e*/) {}
    virtual void Drag(const PointerEvent& /*e*/) {}
    virtual void EndDrag(const PointerEvent& /*e*/) {}
    virtual void Scroll(const PointerEvent& /*e*/) {}
};

}  // namespace engine
