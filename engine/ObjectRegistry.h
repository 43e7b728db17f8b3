#pragma once
// Hands out generational ids to game objects and components, and tells whether one still lives.
// A destroyed object's slot gets a new generation, so every old handle to it reads as none.
#include <cstdint>
#include <vector>

#include "engine/ObjectId.h"

namespace engine {

class ObjectRegistry {
public:
    static ObjectId Acquire(void* object);
    static void Release(ObjectId id);
    static bool IsAlive(ObjectId id);
    static void* Lookup(ObjectId id);
    static std::size_t LiveCount();

private:
    struct Slot {
        void* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

}  // namespace engine
