#pragma once
// The sprite shaders (GLSL ES 1.00, the same text on GLES 2 and WebGL): texture times vertex
// colour times the night tint, with the per-vertex material effects hue rotation, frozen, shine
// and, in the glow variant, an additive coloured glow along the alpha edge.
#include <string>

namespace engine {

class SpriteShader {
public:
    // Attribute names in the order of their locations.
    static const char* const* Attributes();
    static const char* VertexSource();
    static std::string FragmentSource(bool glow);
    // The shine band passes any point once per this many seconds.
    static constexpr float kShinePeriodSeconds = 1.6f;
    // Distance between two bands, in world units and in screen pixels.
    static constexpr float kShineSpacingWorld = 4.0f;
    static constexpr float kShineSpacingPixels = 400.0f;
    // How far the glow reaches outside the silhouette, in texels.
    static constexpr float kGlowReachTexels = 2.5f;
};

}  // namespace engine
