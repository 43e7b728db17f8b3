/*
 * Looks up the rectangle and label afresh on each call, falling back to a zero point or empty
 * text, and lets clicks through only while interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 Button::ScreenCenter() const {
    RectTransform* rt = GetComponent<RectTransform>();
    return rt != nullptr ? rt->ScreenCenter() : Vec2{};
}

std::string Button::Caption() const {
    Label* label = GetComponentInChildren<Label>();
    return label != nullptr ? label->ShownText() : std::string{};
}

void Button::PointerClick(const PointerEvent& /*e*/) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
