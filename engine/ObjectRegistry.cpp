/*
 * Hands out ids from a table of slots that all callers share. Released slots go on a free list and
 * are reused, last released first; the generation stored in each slot tells the new tenant from
 * the old.
 */
#include "engine/ObjectRegistry.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

ObjectId ObjectRegistry::Acquire(void* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Release(ObjectId id) {
    // A second release of the same id stops here, so a slot cannot enter the free list twice.
    if (!IsAlive(id)) return;
    auto& slot = Slots()[id.slot];
    slot.object = nullptr;
    // Makes old ids stale: after {3, 1} is released, the next tenant of slot 3 gets {3, 2}.
    ++slot.generation;
    FreeSlots().push_back(id.slot);
}

bool ObjectRegistry::IsAlive(ObjectId id) {
    auto& slots = Slots();
    return id.slot != 0 && id.slot < slots.size() && slots[id.slot].generation == id.generation &&
           slots[id.slot].object != nullptr;
}

void* ObjectRegistry::Lookup(ObjectId id) { return IsAlive(id) ? Slots()[id.slot].object : nullptr; }

// The 1 is the reserved slot 0.
std::size_t ObjectRegistry::LiveCount() { return Slots().size() - 1 - FreeSlots().size(); }

}  // namespace engine
