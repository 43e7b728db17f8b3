#pragma once
// The meat plant's and the meat drop's pictures: the plant's cut-out (earth mound, leaves, a stem
// that sways, a pod that holds its meat) and the drop's halo and twinkles that say "pick me".
#include "engine/GameObject.h"

namespace kivalor {

class PlantParts {
public:
    // Builds the plant's parts under its "Model" (at the ground), named as the "meat_plant" rig
    // names them; the meat is the pod's "Meat".
    static void BuildPlant(engine::GameObject& model);
    // Builds the halo and twinkles under a drop's shadow, which the drop shows and hides with it,
    // and starts their "meat_drop" rig.
    static void BuildDropGlow(engine::GameObject& shadow);
};

}  // namespace kivalor
