/*
 * Evaluates colour and alpha as two separate key tracks that share one sampler and one mode.
 * Setting keys clamps and sorts each track, which the sampler's binary search depends on.
 * Evaluation samples both tracks at the same t and joins the results.
 */
#include "engine/Gradient.h"

#include <algorithm>
#include <utility>

#include "engine/Mathf.h"

namespace engine {

namespace {

// The value of sorted keys at t: blended between neighbours, or the first key at or after t.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, Gradient::Mode mode, Value none, Get get, Mix mix) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    auto next = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    // With two keys at 0.5 inside the range, t = 0.5 gives the first one's value, while a Blend
    // just above it starts from the second: a sharp jump.
    if (mode == Gradient::Mode::Fixed || next->time == t) return get(*next);
    auto prev = next - 1;
    float span = next->time - prev->time;
    float u = span > 0 ? (t - prev->time) / span : 1.0f;
    return mix(get(*prev), get(*next), u);
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    // Clamping comes before the stable sort, so keys given at 1.5 and then 1.2 both become 1 and
    // keep that order.
    for (Key& k : keys) k.time = Mathf::Clamp01(k.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a, Mode m) : mode(m) {
    SetKeys(std::move(c), std::move(a));
}

Gradient Gradient::Between(Color a, Color b) {
    return Gradient({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}});
}

Gradient Gradient::Constant(Color c) { return Gradient({{c, 0}}, {{c.a, 0}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> c, std::vector<GradientAlphaKey> a) {
    colorKeys = std::move(c);
    alphaKeys = std::move(a);
    SortKeys(colorKeys);
    SortKeys(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    // Each track has its own default, so a gradient with only alpha keys is white with the keyed
    // alpha.
    Color rgb = Sample(
        colorKeys, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float u) { return Mathf::Lerp(a, b, u); });
    float alpha = Sample(
        alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float u) { return Mathf::Lerp(a, b, u); });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

std::vector<float> Gradient::KeyTimes() const {
    std::vector<float> times;
    for (const auto& k : colorKeys) times.push_back(k.time);
    for (const auto& k : alphaKeys) times.push_back(k.time);
    std::sort(times.begin(), times.end());
    // Only neighbouring duplicates are removed, hence the sort: 0, 1, 0, 1 becomes 0, 0, 1, 1 and
    // then 0, 1.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

}  // namespace engine
