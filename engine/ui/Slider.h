#pragma once
// A slider from 0 to 1: a volume setting the player drags, or, display-only, a bar that shows a
// value (the boss's health) and ignores the pointer. Its fill stretches to the value and its handle
// sits at it, left to right.
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueCallbackList.h"

namespace engine {

class RectTransform;

class Slider : public Copyable<Slider, Selectable> {
public:
    Handle<RectTransform> fillRect;    // its right edge (anchorMax.x) follows the value
    Handle<RectTransform> handleRect;  // its anchors' x follow the value
    // The span the pointer is measured along; none: the slider's own rectangle.
    Handle<RectTransform> dragArea;
    // Shows the value only: no pointer, and always the normal look.
    bool displayOnly = false;
    ValueCallbackList<float> onValueChanged;

    float Value() const { return value; }
    // Clamped to 0..1 (a value that is not a number is ignored); the calls run when it changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void Refresh() override;
    bool HandlesPress() const override { return !displayOnly; }
    bool HandlesDrag() const override { return !displayOnly; }
    bool DragNeedsThreshold() const override { return false; }
    void PointerDown(const PointerEvent& e) override;
    void Drag(const PointerEvent& e) override;

private:
    void SetFromPointer(Vec2 screen);
    void PlaceParts() const;
    static bool Set(float& current, float newValue);

    float value = 0;
};

}  // namespace engine
