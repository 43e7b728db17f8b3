#pragma once
// Turns one SVG of art/ into a PNG at the game's 100 pixels per world unit (or what the SVG asks
// for) by running rsvg-convert, and writes the sprite's settings (pivot, border in pixels, pixels
// per unit) beside it for the packer.
#include <string>

namespace atlastool {

class SvgRasterizer {
public:
    explicit SvgRasterizer(std::string rsvgConvert) : rsvg(std::move(rsvgConvert)) {}

    // On failure says why in error, naming the SVG; nothing is left at pngPath or metaPath.
    bool Run(const std::string& svgPath, const std::string& pngPath, const std::string& metaPath,
             std::string& error) const;

private:
    std::string rsvg;
};

}  // namespace atlastool
