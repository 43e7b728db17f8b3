/*
 * Reads a window size from text, checking form and then range before it changes any option.
 */
#include "engine/backend/glfw/WindowOptions.h"

#include <charconv>

namespace engine {

namespace {
constexpr int kMinSide = 16;
constexpr int kMaxSide = 16384;

// The whole text must be a number: "720px" stops early and fails, as does a value too large for
// int.
bool ParseSide(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::string WindowOptions::ParseSize(std::string_view text) {
    size_t x = text.find_first_of("xX");
    int w = 0;
    int h = 0;
    // The first x splits the text, so "1280x720x2" fails on its second half. A minus sign parses
    // and is caught by the range check below.
    if (x == std::string_view::npos || !ParseSide(text.substr(0, x), w) || !ParseSide(text.substr(x + 1), h)) {
        return "window size \"" + std::string(text) + "\" is not WIDTHxHEIGHT (e.g. 1280x720)";
    }
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) {
        return "window size \"" + std::string(text) + "\" is outside " + std::to_string(kMinSide) + ".." +
               std::to_string(kMaxSide) + " pixels per side";
    }
    width = w;
    height = h;
    return {};
}

}  // namespace engine
