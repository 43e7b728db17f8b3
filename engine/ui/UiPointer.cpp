/*
 * Turns the pointer's state in each frame into enter, exit, down, drag, up, click and scroll calls
 * on pointer targets, and into the matching hooks on the components of the widget hit. Update runs
 * hover, press, hold and release in that order, so a press and release within one frame still
 * gives down, up and click. Targets and objects are kept as handles and looked up again between
 * steps, because a callback may remove them.
 */
#include "engine/ui/UiPointer.h"

#include <functional>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// The first active, enabled target at or above the widget hit that wants this kind of event.
Component* FindTarget(Graphic* hit, bool (PointerTarget::*wants)() const) {
    if (hit == nullptr) return nullptr;
    // Climbing from the widget hit lets a label inside a button press the button. Each kind of
    // event climbs on its own, so a press may go to the button and a drag to a scroll area above
    // it.
    for (Transform* t = &hit->gameObject().transform(); t != nullptr; t = t->Parent()) {
        for (const auto& c : t->gameObject().Components()) {
            auto* target = dynamic_cast<PointerTarget*>(c.get());
            if (target != nullptr && c->IsActiveAndEnabled() && !c->IsDestroyed() && (target->*wants)()) {
                return c.get();
            }
        }
    }
    return nullptr;
}

// Calls a hook on every active, enabled component of an object, as world colliders do.
void CallHooks(const Handle<GameObject>& object, void (Component::*hook)()) {
    GameObject* o = object.Get();
    if (o == nullptr || !o->ActiveInHierarchy()) return;
    // A hook may add or remove components, which would upset a loop over the live list, so the
    // loop runs over handles and checks each one again just before its call.
    std::vector<Handle<Component>> snapshot;
    for (const auto& c : o->Components()) snapshot.emplace_back(c.get());
    for (const Handle<Component>& c : snapshot) {
        if (Component* comp = c.Get(); comp != nullptr && comp->IsActiveAndEnabled()) (comp->*hook)();
    }
}
}  // namespace

Component* UiPointer::PressTarget(Graphic* hit) { return FindTarget(hit, &PointerTarget::HandlesPress); }
Component* UiPointer::DragTarget(Graphic* hit) { return FindTarget(hit, &PointerTarget::HandlesDrag); }
Component* UiPointer::ScrollTarget(Graphic* hit) { return FindTarget(hit, &PointerTarget::HandlesScroll); }

PointerTarget* UiPointer::AsTarget(const Handle<Component>& c) {
    Component* comp = c.Get();
    return comp != nullptr ? dynamic_cast<PointerTarget*>(comp) : nullptr;
}

// Drops all state without sending exit, up or end-drag calls.
void UiPointer::Reset() { *this = UiPointer{}; }

void UiPointer::Update(Graphic* hit, const Frame& frame) {
    PointerEvent e;
    e.screen = frame.position;
    e.delta = frame.position - lastPosition;
    e.pressScreen = pressPosition;
    e.scroll = frame.scroll;
    lastPosition = frame.position;

    if (frame.down || e.delta.x != 0 || e.delta.y != 0) fingerOff = false;
    Hover(fingerOff ? nullptr : hit, e);
    if (frame.down) {
        Press(hit, e);
        // Press has just moved pressPosition, so the event's copy is renewed for a release in this
        // same frame.
        e.pressScreen = pressPosition;
    }
    // The frame of the press itself is left out, so a drag starts one frame later at the earliest.
    if (pressActive && frame.held && !frame.down) Hold(e);
    // A button no longer held also counts as a release, so a press whose up was missed does not
    // stay captured.
    if (pressActive && (frame.up || !frame.held)) Release(hit, e);
    if (frame.fingerLifted) {
        // Set after the hover step above, so it takes effect from the next frame; the call below
        // clears the hover for this one.
        fingerOff = true;
        Hover(nullptr, e);
    }
    if (frame.scroll != 0) {
        if (auto* target = dynamic_cast<PointerTarget*>(ScrollTarget(hit))) target->Scroll(e);
    }
}

void UiPointer::Hover(Graphic* hit, const PointerEvent& e) {
    Component* now = PressTarget(hit);
    if (now != hovered.Get()) {
        if (PointerTarget* old = AsTarget(hovered)) old->PointerExit(e);
        hovered.Reset(now);
        if (PointerTarget* fresh = AsTarget(hovered)) fresh->PointerEnter(e);
    }
    // Target and object are tracked apart: moving from a button's label to its background changes
    // the object, and so calls the leave hook, but the hovered target stays the same and gets no
    // exit.
    GameObject* object = hit != nullptr ? &hit->gameObject() : nullptr;
    if (object != hoveredObject.Get()) {
        CallHooks(hoveredObject, &Component::OnPointerLeave);
        hoveredObject.Reset(object);
    }
    CallHooks(hoveredObject, &Component::OnPointerOver);
}

void UiPointer::Press(Graphic* hit, const PointerEvent& e) {
    pressed.Reset(PressTarget(hit));
    dragged.Reset(DragTarget(hit));
    pressedObject.Reset(hit != nullptr ? &hit->gameObject() : nullptr);
    pressPosition = e.screen;
    // A widget without any press target still captures the pointer.
    pressActive = hit != nullptr;
    dragging = false;
    eligibleForClick = true;
    if (PointerTarget* target = AsTarget(pressed)) target->PointerDown(e);
    CallHooks(pressedObject, &Component::OnPointerPress);
}

void UiPointer::Hold(const PointerEvent& e) {
    PointerTarget* drag = AsTarget(dragged);
    if (drag != nullptr && !dragging) {
        // The threshold grows with the screen's density: 10 at 96 dpi, 20 at 192 dpi, compared
        // below as squares (400). With a threshold of 0 the slightest movement starts the drag.
        float threshold = drag->DragNeedsThreshold() ? kDragThreshold * Screen::Dpi() / 96.0f : 0.0f;
        // Measured from the press and not from the last frame, so slow movement adds up.
        Vec2 moved = e.screen - pressPosition;
        if (moved.SqrLength() > threshold * threshold) {
            dragging = true;
            drag->BeginDrag(e);
            // A drag taken by another target (a scroll area under a button) ends the press unclicked.
            if (dragged.Get() != pressed.Get()) {
                if (PointerTarget* press = AsTarget(pressed)) press->PointerUp(e);
                // With the handle cleared, Release cannot send a second PointerUp.
                pressed.Reset();
                eligibleForClick = false;
            }
        }
    }
    if (dragging && drag != nullptr && (e.delta.x != 0 || e.delta.y != 0)) drag->Drag(e);
    CallHooks(pressedObject, &Component::OnPointerDrag);
}

void UiPointer::Release(Graphic* hit, const PointerEvent& e) {
    if (PointerTarget* press = AsTarget(pressed)) {
        press->PointerUp(e);
        // The press target is looked up again from the widget now under the pointer, so pressing
        // on a button's label and releasing on its background still clicks.
        if (eligibleForClick && PressTarget(hit) == pressed.Get()) press->PointerClick(e);
    }
    if (dragging) {
        if (PointerTarget* drag = AsTarget(dragged)) drag->EndDrag(e);
    }
    // The hooks need pressedObject, so they run before the handles are cleared.
    CallHooks(pressedObject, &Component::OnPointerRelease);
    pressed.Reset();
    dragged.Reset();
    pressedObject.Reset();
    pressActive = false;
    dragging = false;
    eligibleForClick = false;
}

}  // namespace engine
