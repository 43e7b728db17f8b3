/*
 * Sorts keys by time when they are set, so evaluation can binary-search for the pair around t and
 * blend between them.
 */
#include "engine/FloatCurve.h"

#include <algorithm>
#include <utility>

#include "engine/Mathf.h"

namespace engine {

FloatCurve::FloatCurve(std::vector<FloatKey> k) { SetKeys(std::move(k)); }

void FloatCurve::SetKeys(std::vector<FloatKey> k) {
    keys = std::move(k);
    std::stable_sort(keys.begin(), keys.end(), [](const FloatKey& a, const FloatKey& b) { return a.time < b.time; });
}

float FloatCurve::Evaluate(float t) const {
    if (keys.empty()) return 1;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::lower_bound(keys.begin(), keys.end(), t, [](const FloatKey& k, float v) { return k.time < v; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    // With value 1 at time 0 and 3 at 0.5, t = 0.25 is halfway and gives 2.
    return span > 0 ? Mathf::LerpUnclamped(prev->value, next->value, (t - prev->time) / span) : next->value;
}

}  // namespace engine
