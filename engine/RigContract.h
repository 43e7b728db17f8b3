#pragma once
// What a piece of game code needs from one rig: the states it asks about, the parameters it sets
// (each of its kind) and the animation events it waits for. Checking it against a loaded rig turns
// a renamed clip or parameter into a message by name instead of an animation that silently stops.
#include <string>
#include <vector>

#include "engine/AnimatorController.h"

namespace engine {

// What one piece of game code needs from one rig (the {} let a contract name only what it has).
struct RigContract {
    std::string rig;                      // the rig's id
    std::vector<std::string> states{};    // asked for by IsState or started by Play
    std::vector<std::string> triggers{};  // SetTrigger / ResetTrigger
    std::vector<std::string> bools{};     // SetBool
    std::vector<std::string> floats{};    // SetFloat
    std::vector<std::string> ints{};      // SetInteger
    std::vector<std::string> events{};    // the clips must send these: the code waits for them
    std::vector<std::string> answered{};  // answered when sent, but not every rig of the kind sends them

    // One message per name that is missing or of another kind than the code uses, and one per event
    // the clips send that nothing answers; empty when the rig keeps the contract.
    std::vector<std::string> Check(const AnimatorController& controller) const;
};

}  // namespace engine
