#pragma once
// A colour ramp over 0..1, made of colour keys and alpha keys: lines fade along their length with
// it, particles change colour over their life. Blend mode interpolates between keys; Fixed mode
// steps, each time t taking the first key at or after t (the last key beyond it).
#include <vector>

#include "engine/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // its alpha is ignored: alpha comes from the alpha keys
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    enum class Mode { Blend, Fixed };

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, Mode mode = Mode::Blend);
    // From a to b over the whole range, alpha included.
    static Gradient Between(Color a, Color b);
    static Gradient Constant(Color c);

    // Keys are kept sorted by time; times are clamped to 0..1. No keys reads as white, opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
    Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }

    Color Evaluate(float t) const;
    // The times where the colour changes its course (every key time), for splitting geometry so a
    // stepped or blended ramp comes out exact.
    std::vector<float> KeyTimes() const;

private:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    Mode mode = Mode::Blend;
};

}  // namespace engine
