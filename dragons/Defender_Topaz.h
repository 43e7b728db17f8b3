#pragma once
// The Topaz, the large dragon that stands on two squares (its own and the one to its left). For now
// it is a stand-in that holds its square pair and its headbutt's strength; its sneezes and lightning
// come with its own kind.
#include "dragons/StandInDragon.h"
#include "field/Egg.h"

namespace kivalor {

class Defender_Topaz : public engine::Copyable<Defender_Topaz, StandInDragon> {
public:
    static constexpr float kHeadbuttDamage = 300;
    float headbuttDamage = kHeadbuttDamage;

    Defender_Topaz() { myDefenderType = Egg::Topaz; }
};

}  // namespace kivalor
