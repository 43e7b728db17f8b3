#include "enemies/ChemistThrow.h"

#include <cmath>

namespace kivalor {

ChemistThrow::ChemistThrow(float h, float d, float gravity) : height(h), distance(d), g(gravity) {
    angle = Angle(h, d);
    angleRad = std::fabs(angle) * kDeg2Rad;
    // A target under or behind the hand, or numbers that are not numbers: no throw to look for.
    if (!(d > 0) || !std::isfinite(d) || !std::isfinite(h) || !(g > 0) || !std::isfinite(g)) gaveUp = true;
}

float ChemistThrow::Angle(float h, float d) { return (h >= 0 ? 45 : h * h + 45) + 200 / (d * d); }

bool ChemistThrow::Try() {
    if (Over()) return false;
    for (;;) {
        velX = velocityRaw * std::cos(angleRad);
        velY = velocityRaw * std::sin(angleRad);
        const float fall = std::sqrt(velY * velY + 2 * g * height);
        error = velX * (velY + fall) / g - distance;
        if (!std::isnan(error)) {
            timeOfFlight = (velY + fall) / g;
            break;
        }
        // Too slow to come down to the target's height (it is above the arc): faster, uncounted.
        if (++raises > kMaxRaises) {
            gaveUp = true;
            return false;
        }
        velocityRaw += 1 / distance;
    }
    ++tries;
    if (std::fabs(error) <= kTolerance) {
        found = true;
        return false;
    }
    velocityRaw -= 0.5f * error;
    if (tries >= kMaxTries || !std::isfinite(velocityRaw)) gaveUp = true;
    return !gaveUp;
}

void ChemistThrow::Run() {
    while (Try()) {
    }
}

}  // namespace kivalor
