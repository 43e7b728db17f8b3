#pragma once
// The Crystal dragon, hard-scaled and headbutting. For now it is a stand-in that holds the damage of
// its shard (the projectile a red-crystal Crystal dragon shoots); its headbutt comes with its own kind.
#include "dragons/StandInDragon.h"
#include "field/Egg.h"

namespace kivalor {

class Defender_Crystal : public engine::Copyable<Defender_Crystal, StandInDragon> {
public:
    static constexpr float kShardDamage = 100;
    static inline float atkDamage = kShardDamage;

    Defender_Crystal() { myDefenderType = Egg::Crystal; }
};

}  // namespace kivalor
