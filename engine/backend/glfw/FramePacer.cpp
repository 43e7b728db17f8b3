#include "engine/backend/glfw/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

int FramePacer::Advance(double wallSeconds, int speed) {
    // A clock that goes backwards or reports garbage asks for nothing.
    if (!(wallSeconds > 0) || !std::isfinite(wallSeconds)) wallSeconds = 0;
    constexpr double kStep = Time::kFrameStep;
    owed += wallSeconds;
    int frames = static_cast<int>(std::floor((owed + kTolerance) / kStep));
    if (frames > cap) {
        frames = cap;
        owed = 0;
    } else {
        owed -= frames * kStep;
    }
    return frames * std::max(speed, 1);
}

}  // namespace engine
