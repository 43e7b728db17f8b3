#pragma once
// A number that changes over 0..1 through a few keys joined by straight lines: the width along a
// line, the size of a particle over its life.
#include <vector>

namespace engine {

struct FloatKey {
    float time = 0;
    float value = 0;
};

class FloatCurve {
public:
    FloatCurve() = default;
    explicit FloatCurve(std::vector<FloatKey> keys);
    static FloatCurve Constant(float value) { return FloatCurve({{0, value}}); }
    static FloatCurve Linear(float start, float end) { return FloatCurve({{0, start}, {1, end}}); }

    // Keys are kept sorted by time. No keys reads as 1 everywhere.
    void SetKeys(std::vector<FloatKey> keys);
    const std::vector<FloatKey>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }
    float Evaluate(float t) const;

private:
    std::vector<FloatKey> keys;
};

}  // namespace engine
