#pragma once
// What the art build reads from an SVG's root element besides the picture: how many of its units
// make one world unit, how finely to rasterise it, its pivot and its slicing border.
//
//   <svg width="300" height="60" data-ppu="100" data-scale="1" data-pivot="0.5 0.5" data-border="20 20 20 20">
//
//   data-ppu     SVG units per world unit (default 100: a 100 × 100 drawing is one square)
//   data-scale   atlas pixels per SVG unit at data-ppu 100 (default 1; 2 gives a sharper sprite)
//   data-pivot   the point it stands and turns on, 0..1 from its lower-left corner (default centre)
//   data-border  left, bottom, right, top in SVG units: kept unstretched when sliced (default none)
#include <string>

namespace atlastool {

class SvgInfo {
public:
    float ppu = 100;
    float scale = 1;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float border[4] = {0, 0, 0, 0};  // left, bottom, right, top in SVG units

    // Reads the root element of the file; on failure says why in error, naming the file.
    bool Read(const std::string& path, std::string& error);
    // Reads from SVG text; name is used in messages.
    bool Parse(const std::string& text, const std::string& name, std::string& error);

    // The rsvg-convert zoom that gives 100 × scale atlas pixels per world unit.
    float Zoom() const { return scale * 100.0f / ppu; }
    float PixelsPerUnit() const { return scale * 100.0f; }
};

}  // namespace atlastool
