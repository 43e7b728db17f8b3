#pragma once
// The letters of a font rasterised at a few pixel sizes into one alpha image, with each letter's
// box: where it sits from the pen on the baseline and where it lies in the image.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

class TrueTypeFile;

class FontAtlas {
public:
    struct Box {
        // Pixels at the baked size, from the pen on the baseline, y up.
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // Texture coordinates, origin top-left.
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };

    // Rasterises every code point of glyphs (sorted, each present in the font) at each size.
    bool Bake(const TrueTypeFile& font, const std::vector<char32_t>& glyphs, std::span<const int> sizes,
              std::string& error);
    bool Baked() const { return !alpha.empty(); }

    int SizeCount() const { return static_cast<int>(sizes.size()); }
    int BakedSize(int index) const { return sizes[static_cast<std::size_t>(index)]; }
    // The smallest baked size at least pixelSize (letters are shrunk, which stays sharp), else
    // the largest.
    int SizeIndexFor(float pixelSize) const;
    // Null when the code point was not baked.
    const Box* Find(char32_t codePoint, int sizeIndex) const;

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Alpha() const { return alpha; }
    // White letters with the coverage as alpha, the way the sprite shader tints them.
    std::vector<std::uint8_t> Rgba() const;
    // The texture the renderer draws the letters from, created on first use.
    TextureId Texture() const;

private:
    bool TryPack(const TrueTypeFile& font, int atlasHeight);

    std::vector<char32_t> codePoints;
    std::vector<int> sizes;
    std::vector<std::vector<Box>> boxes;  // [size][index of the code point]
    std::vector<std::uint8_t> alpha;
    int width = 0;
    int height = 0;
    mutable TextureId texture = 0;
};

}  // namespace engine
