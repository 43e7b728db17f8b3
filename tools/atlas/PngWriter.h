#pragma once
// Writes the atlas pages as PNG files: full colour with alpha (RGBA, 8 bits a channel), or indexed
// (a palette of up to 256 RGBA entries, one byte a pixel, alpha in the tRNS chunk). Both are
// compressed by zlib at its highest effort, with whichever of the row filters gives the smallest
// file (one filter for every row, or each row's own by the usual "smallest sum of absolute values"
// choice). stb_image (the game's loader) and every browser read both kinds.
#include <cstdint>
#include <string>
#include <vector>

namespace atlastool {

class PngWriter {
public:
    // rgba: width × height × 4 bytes, rows from the top.
    static bool WriteRgba(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                          std::string& error);
    // palette: up to 256 entries of 4 bytes (r, g, b, a); indices: width × height bytes.
    static bool WriteIndexed(const std::string& path, int width, int height, const std::vector<std::uint8_t>& palette,
                             const std::vector<std::uint8_t>& indices, std::string& error);
};

}  // namespace atlastool
