#pragma once
// Every rig the game's code plays, with the names the code uses in it: the one list a data check or
// a test holds the loaded rigs against, built from the kinds' own name headers so the two can't drift.
#include <string>
#include <vector>

#include "engine/RigContract.h"

namespace kivalor {

class RigContracts {
public:
    static std::vector<engine::RigContract> All();
    // Holds contracts against the loaded rigs: one message per broken name, led by the rig's file,
    // and one per contract whose rig isn't loaded. Empty when all keep their contracts.
    static std::vector<std::string> CheckLoaded(const std::vector<engine::RigContract>& contracts = All());
};

}  // namespace kivalor
