#pragma once
// A box the player ticks on and off (show the enemies' health): each click flips it, and its
// checkmark shows while it is on.
#include "engine/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueCallbackList.h"

namespace engine {

class Graphic;

class Toggle : public Copyable<Toggle, Selectable> {
public:
    Handle<Graphic> checkmark;
    ValueCallbackList<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // The calls run when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Refresh() override;
    void PointerClick(const PointerEvent& e) override;

private:
    void ShowCheckmark() const;

    bool isOn = false;
};

}  // namespace engine
