#pragma once
// The driver of the scripted stages (the first day's lesson and the later ones). For now it decides
// that no scripted stage runs and holds the switches the battle day reads; it grows with the
// tutorial feature.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace kivalor {

class Tutorial : public engine::Component {
public:
    static inline engine::Handle<Tutorial> instance;
    // A scripted stage has control of the day.
    static inline bool isOn = false;
    // The scripted stage holds the spawns.
    static inline bool stopSpawnTimer = false;
    // A dropped crystal still waits to be picked up before the day can be won.
    static inline bool waitForCrystal = false;

    void OnCreate() override;
    // Waits for the crystal pickup, then wins the day (with the crystal award days).
    engine::Sequence GetCrystal();
};

}  // namespace kivalor
