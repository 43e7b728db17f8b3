#pragma once
// The crystal screen opened before the later days, where the player pairs crystals with dragon
// kinds. For now it confirms the configuration at once when opened, so a later day still starts;
// it grows with the crystal screen.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace kivalor {

class CrystalManagerUI : public engine::Component {
public:
    static inline engine::Handle<CrystalManagerUI> instance;
    static inline bool open = false;

    // Set by the designers on scenes that never open the screen.
    bool disabled = false;

    void OnCreate() override;
    void OpenCrystalUI();
    // The play control: saves the pairing and starts the day.
    void SaveAndPlay();
};

}  // namespace kivalor
