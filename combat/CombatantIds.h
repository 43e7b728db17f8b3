#pragma once
// The numbers the run's reports (the trace and the --state file) give the combatants: every enemy,
// dragon, meat plant and stone egg. They count 1, 2, 3, ... in the order the combatants are first
// named, and a number is never given twice in a run, not even across scenes; a copy of a live
// combatant is a new object and gets a number of its own.
#include "engine/GameObject.h"

namespace kivalor {

class CombatantIds {
public:
    // The combatant's number (its root object's), given at the first ask.
    static int Of(const engine::GameObject& combatant);
};

}  // namespace kivalor
