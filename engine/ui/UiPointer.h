#pragma once
// The pointer's story on the interface, frame by frame: what it hovers, what it pressed, whether
// the press became a drag, and the click when it is released on what it pressed. Components on
// the widget hit also hear the same hooks as world colliders (press, over, leave, drag, release),
// so a tap on a picture in a world canvas reaches its script.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Graphic;

class UiPointer {
public:
    // This frame's pointer, as the UI system reads it from Input.
    struct Frame {
        Vec2 position;
        bool down = false;  // pressed this frame
        bool held = false;
        bool up = false;  // released this frame
        float scroll = 0;
        // The finger that drives the pointer left the screen: nothing stays hovered after a tap.
        bool fingerLifted = false;
    };
    // Movement past which a press turns into a drag, in pixels at 96 dpi.
    static constexpr float kDragThreshold = 10;

    // Runs one frame with the widget under the pointer (null: none).
    void Update(Graphic* hit, const Frame& frame);
    // Forgets everything (the scene is being replaced).
    void Reset();
    // A press or drag that began on the interface is still going on.
    bool Captured() const { return pressActive; }

    static Component* PressTarget(Graphic* hit);
    static Component* DragTarget(Graphic* hit);
    static Component* ScrollTarget(Graphic* hit);

private:
    void Hover(Graphic* hit, const PointerEvent& e);
    void Press(Graphic* hit, const PointerEvent& e);
    void Hold(const PointerEvent& e);
    void Release(Graphic* hit, const PointerEvent& e);
    static PointerTarget* AsTarget(const Handle<Component>& c);

    Handle<Component> hovered;
    Handle<Component> pressed;
    Handle<Component> dragged;
    Handle<GameObject> hoveredObject;  // the widget hit, for the component hooks
    Handle<GameObject> pressedObject;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool pressActive = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool fingerOff = false;  // after a tap, until the pointer moves or presses again
};

}  // namespace engine
