/*
 * Clears the static scripted-stage switches on creation, since they outlive any one component.
 */
#include "story/Tutorial.h"

namespace kivalor {

void Tutorial::OnCreate() {
    instance = this;
    isOn = false;
    stopSpawnTimer = false;
    waitForCrystal = false;
}

engine::Sequence Tutorial::GetCrystal() { co_return; }

}  // namespace kivalor
