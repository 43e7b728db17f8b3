/*
 * Maps property names to fields. The float properties share one lookup, FloatSlot, which gives the
 * address of the field for both reading and writing; the two colours are compared by name in each
 * method. A name that matches nothing changes no state and ends in ReportUnknown.
 */
#include "engine/Material.h"

#include "engine/Log.h"

namespace engine {

namespace {

// The field of a float parameter (const or not, as the params are), or null.
template <class Params>
auto FloatSlot(Params& p, std::string_view property) -> decltype(&p.hue) {
    // A new float property needs its line here, and is then known to HasProperty, SetFloat and
    // GetFloat alike.
    if (property == Material::kHue) return &p.hue;
    if (property == Material::kGlow) return &p.glow;
    if (property == Material::kFrozen) return &p.frozen;
    if (property == Material::kShineWithTime) return &p.shineWithTime;
    return nullptr;
}

void ReportUnknown(const std::string& material, std::string_view property, const char* kind) {
    // The key holds the material and the property but not the kind, so a name tried both as a
    // float and as a colour is logged once.
    Log::WarningOnce("material:" + material + ":" + std::string(property),
                     "material '" + material + "' has no " + kind + " property '" + std::string(property) + "'");
}

}  // namespace

bool Material::HasProperty(std::string_view property) const {
    return property == kColor || property == kGlowColor || FloatSlot(params, property) != nullptr;
}

void Material::SetFloat(std::string_view property, float value) {
    if (float* slot = FloatSlot(params, property)) *slot = value;
    else ReportUnknown(name, property, "float");
}

float Material::GetFloat(std::string_view property) const {
    if (const float* slot = FloatSlot(params, property)) return *slot;
    ReportUnknown(name, property, "float");
    return 0;
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == kColor) color = value;
    else if (property == kGlowColor) params.glowColor = value;
    else ReportUnknown(name, property, "colour");
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color;
    if (property == kGlowColor) return params.glowColor;
    ReportUnknown(name, property, "colour");
    return Color::Black();
}

MaterialParams Material::Params() const {
    // The additive flag lives outside params and is written into the copy here. The tint colour is
    // not: the line and particle renderers multiply it into their vertex colours.
    MaterialParams p = params;
    p.additive = additive;
    return p;
}

bool Material::operator==(const Material& other) const {
    return name == other.name && color == other.color && additive == other.additive && params == other.params;
}

}  // namespace engine
