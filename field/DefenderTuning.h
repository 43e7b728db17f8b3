#pragma once
// The designers' numbers for the player's side of the field (data/defenders.toml): what each kind's
// button costs and how long it recharges, each kind's health and walking speed, how the Ruby shoots,
// how the meat plant grows, how much the stone egg takes. Defaults hold until the file is read.
#include <array>

#include "field/Egg.h"

namespace kivalor {

struct KindTuning {
    int cost = 100;
    int greenCrystalCost = 0;  // the Emerald's and the Tornado's cost with the green crystal
    float cooldown = 5;        // seconds the button recharges after its egg is sent
    float health = 300;
    float moveSpeed = 2;  // world units a second when dragged to another square
};

struct DefenderTuning {
    std::array<KindTuning, Egg::kKindCount> kinds{};
    float rubyAttackInterval = 1.5f;
    float projectileSpeed = 5;
    float tornadoStamina = 4;  // seconds of wind a rested Tornado blows
    float plantGrowthTime = 8;
    int plantPointsPerMeat = 25;
    float stoneEggHealth = 1000;

    const KindTuning& Of(int kind) const { return kinds[Egg::IsKind(kind) ? kind : 0]; }
    // The numbers in force (the templates read them each time they build).
    static DefenderTuning& Current();
};

}  // namespace kivalor
