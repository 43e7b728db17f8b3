#include "engine/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr float kMinLength = 0.001f;
// Running times are sums of frame steps: an event counts as met a hair before its exact time, so
// a state that lands on 0.9999999 of its end still fires the end's events that frame. Every window
// is shifted by the same amount, so no event is met twice.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

AnimationClip::AnimationClip(std::string clipName, float clipLength)
    : name(std::move(clipName)), length(std::isfinite(clipLength) ? std::max(clipLength, kMinLength) : kMinLength) {}

void AnimationClip::AddCurve(Curve curve) {
    std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    curves.push_back(std::move(curve));
}

void AnimationClip::AddEvent(Event event) {
    auto at =
        std::upper_bound(events.begin(), events.end(), event.time, [](float t, const Event& e) { return t < e.time; });
    events.insert(at, std::move(event));
}

double AnimationClip::LocalTime(double stateTime, bool loop) const {
    if (!std::isfinite(stateTime) || stateTime <= 0) return 0;
    if (loop) return std::fmod(stateTime, static_cast<double>(length));
    if (stateTime + kTimeTolerance >= length) return length;
    return stateTime;
}

float AnimationClip::Sample(const Curve& curve, double clipTime) {
    const std::vector<Key>& keys = curve.keys;
    if (keys.empty()) return 0;
    bool stepped = curve.interpolation == Interpolation::Step || curve.IsText();
    // A stepped key shows a hair early, as events fire: a frame that lands on 0.9999999 of a key
    // that shows at 1 shows it.
    if (stepped) clipTime += kTimeTolerance;
    if (clipTime <= keys.front().time) return keys.front().value;
    auto after =
        std::upper_bound(keys.begin(), keys.end(), clipTime, [](double t, const Key& k) { return t < k.time; });
    if (after == keys.end()) return keys.back().value;
    const Key& a = *(after - 1);
    const Key& b = *after;
    if (stepped || b.time <= a.time) return a.value;
    double f = (clipTime - a.time) / (b.time - a.time);
    return static_cast<float>(a.value + (b.value - a.value) * f);
}

const std::string& AnimationClip::SampleText(const Curve& curve, double clipTime) {
    static const std::string kNone;
    if (!curve.IsText()) return kNone;
    float index = Sample(curve, clipTime);
    auto i = static_cast<std::size_t>(std::max(0.0f, index));
    return i < curve.texts.size() ? curve.texts[i] : kNone;
}

void AnimationClip::CollectEvents(double from, double to, bool includeStart, bool loop,
                                  std::vector<const Event*>& out) const {
    if (events.empty() || !(to >= from)) return;
    double low = includeStart ? from - kTimeTolerance : from + kTimeTolerance;
    double high = to + kTimeTolerance;
    auto inWindow = [&](double t) { return (includeStart ? t >= low : t > low) && t <= high; };
    if (!loop) {
        for (const Event& e : events) {
            if (inWindow(e.time)) out.push_back(&e);
        }
        return;
    }
    double len = length;
    // One pass more on each side than the division says, in case it rounds the wrong way; the
    // window test keeps only the events inside.
    double firstPass = std::max(0.0, std::floor(low / len) - 1);
    double lastPass = std::floor(high / len) + 1;
    if (lastPass - firstPass > kMaxLoopsPerStep) {
        Log::WarningOnce("anim-loops:" + name, "animation '" + name + "' went round more than " +
                                                   std::to_string(kMaxLoopsPerStep) +
                                                   " times in one frame; the earlier loops' events were skipped");
        firstPass = lastPass - kMaxLoopsPerStep;
    }
    for (double pass = firstPass; pass <= lastPass; pass += 1) {
        for (const Event& e : events) {
            if (inWindow(pass * len + e.time)) out.push_back(&e);
        }
    }
}

}  // namespace engine
