/*
 * Turns kind numbers into names and back through one table, whose order must match Egg::Type
 * because the kind is the index.
 */
#include "field/Egg.h"

#include <cstring>

namespace kivalor {

namespace {
constexpr const char* kNames[Egg::kKindCount] = {"plant", "ruby", "emerald", "crystal", "tornado", "topaz"};
}  // namespace

const char* Egg::Name(int kind) { return IsKind(kind) ? kNames[kind] : "none"; }

int Egg::FromName(const char* name) {
    for (int k = 0; k < kKindCount; ++k) {
        if (std::strcmp(kNames[k], name) == 0) return k;
    }
    return -1;
}

}  // namespace kivalor
