#pragma once
// The steam machine in the state report: where it is and on which lane, what it is doing (arriving,
// pausing, attacking, leaving, away, dead), its visit and shots this visit, its pause, whether its
// visits call support waves, its health and life bar, and the squares its fireballs are marked on.
// Null when the day has no machine.
#include <string>

namespace kivalor {

class BossState {
public:
    static std::string Json();
};

}  // namespace kivalor
