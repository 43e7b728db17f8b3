#pragma once
// A colour with alpha, each channel 0..1 (values above 1 are allowed for glow intensities).
#include <cstdint>

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float rIn, float gIn, float bIn, float aIn = 1) : r(rIn), g(gIn), b(bIn), a(aIn) {}

    // From 8-bit channels, as designers write colours (178, 107, 36, 255).
    static constexpr Color FromBytes(int r8, int g8, int b8, int a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    // From "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
    static bool FromHex(const char* text, Color& out);
    // From hue, saturation and value, all 0..1.
    static Color FromHsv(float h, float s, float v);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Transparent() { return {0, 0, 0, 0}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;

    std::uint32_t ToRgba8() const;
};

}  // namespace engine
