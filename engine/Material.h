#pragma once
// The look a renderer draws with: a main tint colour and the sprite shader's named parameters —
// "_Hue" (hue rotation in degrees), "_Glow" and "_GlowColor" (a coloured edge glow), "_Frozen"
// (the icy look of a frozen dragon) and "_ShineWithTime" (a bright band sweeping across). Each
// renderer holds its own Material by value, so copying one gives an independent instance.
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/DrawList.h"

namespace engine {

class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kHue = "_Hue";
    static constexpr const char* kGlow = "_Glow";
    static constexpr const char* kGlowColor = "_GlowColor";
    static constexpr const char* kFrozen = "_Frozen";
    static constexpr const char* kShineWithTime = "_ShineWithTime";

    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    std::string name = "Sprite";
    Color color = Color::White();  // multiplies the renderer's own colour
    bool additive = false;         // adds to what is below instead of covering it

    bool HasProperty(std::string_view property) const;
    // Float parameters: "_Hue", "_Glow", "_Frozen", "_ShineWithTime". Any other name is logged once
    // and ignored (reads give 0).
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    // Colour parameters: "_Color" (the main colour) and "_GlowColor" (may exceed 1).
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;

    // The parameters as the renderer takes them.
    MaterialParams Params() const;
    bool operator==(const Material& other) const;

private:
    MaterialParams params;
};

}  // namespace engine
