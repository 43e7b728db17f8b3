/*
 * Reads colours from hex text or hue, saturation and value, and packs them into 32 bits for
 * drawing.
 */
#include "engine/Color.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') return false;
    size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return false;
    // Alpha starts at 255, so the six-digit form is opaque.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        int hi = HexDigit(text[1 + 2 * i]);
        int lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = hi * 16 + lo;
    }
    // Written only after every digit has passed, so bad text leaves `out` alone. "B2" gives 11 *
    // 16 + 2 = 178.
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Color Color::FromHsv(float h, float s, float v) {
    // Hue wraps around: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    h = h - std::floor(h);
    float hh = h * 6.0f;
    // A tiny negative hue can round to exactly 1 after wrapping; the remainder brings sector 6
    // back to 0.
    int sector = static_cast<int>(hh) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1 - s);
    float q = v * (1 - s * f);
    float t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

std::uint32_t Color::ToRgba8() const {
    // Rounds half up like lround does for these non-negative values, without the library call
    // (every sprite of every frame comes through here).
    auto byte = [](float c) { return static_cast<std::uint32_t>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Red takes the top byte, so opaque red is 0xFF0000FF; glow above 1 is cut to 255.
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

}  // namespace engine
