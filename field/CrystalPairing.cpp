/*
 * Works out which crystal colour a defender kind has on a day by walking the digit pairs of the
 * configuration from the left, as far as the day's crystal count.
 */
#include "field/CrystalPairing.h"

#include <array>

#include "field/Egg.h"
#include "progression/GameSettings.h"

namespace kivalor {

int CrystalPairing::CrystalCount(int day) {
    if (day >= 27) return 3;
    if (day >= 23) return 2;
    if (day >= 19) return 1;
    return 0;
}

int CrystalPairing::ColourOf(int kind, int day, int storedConfig) {
    int count = CrystalCount(day);
    if (count == 0) return kNone;
    // An invalid or negative configuration gives way to the default. With 102030 the pairs read
    // 10, 20, 30: kinds 1, 2 and 3, each with colour 0.
    int v = GameSettings::IsValidCrystalConfig(storedConfig) && storedConfig >= 0 ? storedConfig : kDefaultConfig;
    std::array<bool, Egg::kKindCount> taken{};
    int place = 100000;
    for (int i = 0; i < count; ++i, place /= 100) {
        int crystalKind = (v / place) % 10;
        int colour = (v / (place / 10)) % 10;
        // Two crystals never share a kind: a repeated one goes to the lowest kind still free.
        if (!Egg::IsKind(crystalKind) || taken[crystalKind]) {
            // With 101030 on day 23 the second pair repeats kind 1, so its colour goes to kind 0.
            crystalKind = 0;
            while (crystalKind < Egg::kKindCount && taken[crystalKind]) ++crystalKind;
            if (crystalKind >= Egg::kKindCount) break;
        }
        taken[crystalKind] = true;
        if (crystalKind == kind) return colour;
    }
    return kNone;
}

int CrystalPairing::ColourOf(int kind, int day) { return ColourOf(kind, day, GameSettings::CrystalConfig()); }

}  // namespace kivalor
