#pragma once
// The identity of a live engine object: a slot and the generation of that slot's tenant.
#include <cstdint>

namespace engine {

struct ObjectId {
    std::uint32_t slot = 0;        // 0 is never used: a default id is "none"
    std::uint32_t generation = 0;

    constexpr bool IsNone() const { return slot == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
    // A single number for debug text and "last spell hit" comparisons.
    constexpr std::uint64_t Value() const { return (static_cast<std::uint64_t>(generation) << 32) | slot; }
};

}  // namespace engine
