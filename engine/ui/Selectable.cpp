/*
 * Turns pointer events and usability into one of four states and puts that state's look on a
 * target graphic. The pointer methods only record hovered and pressed; nothing changes on screen
 * until Refresh reads them through CurrentState. Disabled is tested first, so it wins over
 * whatever the pointer is doing.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

Graphic* Selectable::Target() const {
    if (targetGraphic) return targetGraphic.Get();
    return GetComponent<Graphic>();
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // A press shows only while the pointer is still over the widget: sliding off gives Normal, and
    // sliding back with the button held gives Pressed again.
    if (pointer.pressed && pointer.hovered) return State::Pressed;
    if (pointer.hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::Refresh() {
    Graphic* target = Target();
    if (target == nullptr) return;
    State state = CurrentState();
    Color tint = Color::White();
    // Stays null for Normal and for the other transitions.
    const Sprite* swap = nullptr;
    if (transition == Transition::ColorTint) {
        switch (state) {
            case State::Normal:
                tint = colors.normal;
                break;
            case State::Highlighted:
                tint = colors.highlighted;
                break;
            case State::Pressed:
                tint = colors.pressed;
                break;
            case State::Disabled:
                tint = colors.disabled;
                break;
        }
    } else if (transition == Transition::SpriteSwap) {
        switch (state) {
            case State::Normal:
                break;
            case State::Highlighted:
                swap = sprites.highlighted;
                break;
            case State::Pressed:
                swap = sprites.pressed;
                break;
            case State::Disabled:
                swap = sprites.disabled;
                break;
        }
    }
    // Both looks are written whatever the transition, so changing it at run time leaves no old
    // tint or swapped sprite behind.
    target->SetStateTint(tint);
    if (auto* image = dynamic_cast<Image*>(target)) image->overrideSprite = swap;
}

void Selectable::PointerEnter(const PointerEvent& /*e*/) { pointer.hovered = true; }
void Selectable::PointerExit(const PointerEvent& /*e*/) { pointer.hovered = false; }

void Selectable::PointerDown(const PointerEvent& /*e*/) {
    // A press needs a usable widget, but PointerUp clears the flag without asking, so one disabled
    // in mid-press is still released.
    if (IsInteractable()) pointer.pressed = true;
}

void Selectable::PointerUp(const PointerEvent& /*e*/) { pointer.pressed = false; }

void Selectable::OnDisable() { pointer = PointerState{}; }

}  // namespace engine
