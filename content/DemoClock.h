#pragma once
// The demo scene's clock: logs every ten game seconds, through a sequence.
#include "engine/Component.h"

namespace kivalor {

class DemoClock : public engine::Component {
public:
    void OnFirstFrame() override;
    int ticks = 0;

private:
    engine::Sequence Tick();
};

}  // namespace kivalor
