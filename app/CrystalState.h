#pragma once
// The crystals in the state report: the crystal screen as the player sees it (open, the panel up,
// the crystal picked, the kind shown, its name and the three effect texts), the crystals of the day
// with their kinds and colours, and the colour each kind built so far took when its dragons started.
#include <string>

namespace kivalor {

class CrystalState {
public:
    static std::string Json();
};

}  // namespace kivalor
