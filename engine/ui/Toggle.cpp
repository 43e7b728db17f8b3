/*
 * Holds an on/off state that a click flips through SetIsOn, which updates the checkmark before the
 * calls run.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    ShowCheckmark();
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() const {
    // Writes only on a difference, as Refresh comes here even when nothing changed.
    if (Graphic* mark = checkmark.Get(); mark != nullptr && mark->Enabled() != isOn) mark->SetEnabled(isOn);
}

void Toggle::Refresh() {
    Selectable::Refresh();
    ShowCheckmark();
}

void Toggle::PointerClick(const PointerEvent& /*e*/) {
    if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace engine
