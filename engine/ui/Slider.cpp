/*
 * Keeps a value in 0..1 and moves the fill and handle by their anchors to match. Pointer input
 * becomes a fraction of the drag span and goes through SetValue, so it notifies just as a call
 * from code does.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Slider::Set(float& current, float newValue) {
    // Must come before the clamp, which lets NaN through; NaN also never equals current, so it
    // would count as a change.
    if (std::isnan(newValue)) return false;
    newValue = std::clamp(newValue, 0.0f, 1.0f);
    if (newValue == current) return false;
    current = newValue;
    return true;
}

void Slider::SetValue(float newValue) {
    if (!Set(value, newValue)) return;
    // The parts are placed before the calls run, so a callback sees the slider already updated.
    PlaceParts();
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    if (Set(value, newValue)) PlaceParts();
}

void Slider::PlaceParts() const {
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = value;
    }
    if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = value;
}

void Slider::Refresh() {
    PlaceParts();
    if (!displayOnly) {
        Selectable::Refresh();
        return;
    }
    // A display-only bar keeps its normal tint even when it is not interactable.
    if (Graphic* target = Target()) target->SetStateTint(colors.normal);
}

void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* area = dragArea ? dragArea.Get() : GetComponent<RectTransform>();
    if (area == nullptr) return;
    Rect r = area->LocalRect();
    if (r.width <= 0) return;
    // With a left edge at -50 and a width of 200, local x 0 gives 50 / 200 = 0.25; positions
    // beyond either end are clamped by Set.
    SetValue((area->ScreenToLocal(screen).x - r.x) / r.width);
}

void Slider::PointerDown(const PointerEvent& e) {
    Selectable::PointerDown(e);
    if (IsInteractable() && !displayOnly) SetFromPointer(e.screen);
}

void Slider::Drag(const PointerEvent& e) {
    if (IsInteractable() && !displayOnly) SetFromPointer(e.screen);
}

}  // namespace engine
