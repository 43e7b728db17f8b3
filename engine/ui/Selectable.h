#pragma once
// What buttons, sliders, toggles and drop-downs share: whether the player can use it, and its look
// in each state (normal, hovered, pressed, disabled) as tint colours or swapped sprites on its
// target picture.
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerTarget.h"

namespace engine {

class Graphic;
class Sprite;

class Selectable : public Component, public PointerTarget {
public:
    Selectable() : Component(UiRole::Selectable) {}
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };
    struct SpriteState {
        const Sprite* highlighted = nullptr;
        const Sprite* pressed = nullptr;
        const Sprite* disabled = nullptr;
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState sprites;
    // The picture the look is put on; none: the picture on this object.
    Handle<Graphic> targetGraphic;

    // Usable now: interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }
    State CurrentState() const;
    bool IsHovered() const { return pointer.hovered; }
    bool IsPressed() const { return pointer.pressed; }
    Graphic* Target() const;

    // Puts the look of the current state on the target; the UI system calls it before drawing.
    virtual void Refresh();

    bool HandlesPress() const override { return true; }
    void PointerEnter(const PointerEvent& e) override;
    void PointerExit(const PointerEvent& e) override;
    void PointerDown(const PointerEvent& e) override;
    void PointerUp(const PointerEvent& e) override;

protected:
    void OnDisable() override;

private:
    // What the pointer is doing to it now; a copy of the widget starts untouched.
    struct PointerState {
        bool hovered = false;
        bool pressed = false;
        PointerState() = default;
        PointerState(const PointerState& /*other*/) {}
        PointerState& operator=(const PointerState& /*other*/) { return *this; }
    };
    PointerState pointer;
};

}  // namespace engine
