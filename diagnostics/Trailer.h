#pragma once
// The recording aid: in the development environment a developer stages a scene for a recording by
// typing lane numbers. A lane number 1 to 5 sends a debug enemy down that lane; with Z held, the
// mascot flies a Ruby's egg out of the cave to the second square of that lane and comes back (when
// it is free to, as for a player's egg).
//
// It stands aside while the debug switch is on, whose keys already send an enemy for a typed lane
// (one number, one enemy), and it never acts in a player's build or on a phone.
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace kivalor {

class Trailer : public engine::Copyable<Trailer> {
public:
    // The column the Ruby's egg goes to.
    static constexpr int kEggColumn = 2;

    void OnUpdate() override;

    // The lane a typed text names (1 to 5), or 0.
    static int TypedLane();
};

}  // namespace kivalor
