#pragma once
// The wizards in the state report, wherever they are (a teleporting wizard is on no lane list): each
// one's colour, place, lane, whether it is casting or away in a teleport, its spell's cooldown, its
// magic shield and health.
#include <string>

namespace kivalor {

class WizardState {
public:
    static std::string Json();
};

}  // namespace kivalor
