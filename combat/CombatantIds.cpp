#include "combat/CombatantIds.h"

#include <cstdint>
#include <unordered_map>

namespace kivalor {

int CombatantIds::Of(const engine::GameObject& combatant) {
    // An object's engine id (slot and generation) is never handed out twice in a run, so it can key
    // the numbers for the whole run.
    static std::unordered_map<std::uint64_t, int> numbers;
    const int next = static_cast<int>(numbers.size()) + 1;
    return numbers.try_emplace(combatant.InstanceId().Value(), next).first->second;
}

}  // namespace kivalor
