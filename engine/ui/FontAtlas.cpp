/*
 * Packs a font's letters at several sizes into one coverage image and answers where a letter lies
 * in it. Bake stores the code points and sizes first, because TryPack and Find read them, then
 * tries taller images until everything fits. Lookups use the positions of the size and the code
 * point as indices into the boxes that TryPack fills. Texture registers the image on first use and
 * keeps the id.
 */
#include "engine/ui/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <memory>

#include "engine/TextureRegistry.h"
#include "engine/ui/TrueTypeFile.h"

namespace engine {

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kPadding = 2;  // keeps neighbours out of a letter's edge under bilinear filtering
constexpr int kAtlasHeights[] = {256, 512, 1024, 2048};

std::vector<std::uint8_t> CoverageToRgba(const std::vector<std::uint8_t>& alpha) {
    std::vector<std::uint8_t> out(alpha.size() * 4, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) out[i * 4 + 3] = alpha[i];
    return out;
}
}  // namespace

// With 18, 36 and 72 baked, 20 gives index 1 and 100 gives 2. The sizes must ascend for the first
// match to be the smallest; with none baked the result is -1, which Find answers with null.
int FontAtlas::SizeIndexFor(float pixelSize) const {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (static_cast<float>(sizes[i]) >= pixelSize) return static_cast<int>(i);
    }
    return static_cast<int>(sizes.size()) - 1;
}

const FontAtlas::Box* FontAtlas::Find(char32_t codePoint, int sizeIndex) const {
    if (sizeIndex < 0 || sizeIndex >= SizeCount()) return nullptr;
    // The binary search needs the list given to Bake to be sorted.
    auto it = std::lower_bound(codePoints.begin(), codePoints.end(), codePoint);
    if (it == codePoints.end() || *it != codePoint) return nullptr;
    return &boxes[static_cast<std::size_t>(sizeIndex)][static_cast<std::size_t>(it - codePoints.begin())];
}

bool FontAtlas::Bake(const TrueTypeFile& font, const std::vector<char32_t>& glyphs, std::span<const int> bakeSizes,
                     std::string& error) {
    codePoints = glyphs;
    sizes.assign(bakeSizes.begin(), bakeSizes.end());
    for (int h : kAtlasHeights) {
        if (TryPack(font, h)) return true;
    }
    // A failed attempt leaves its image allocated, and Baked() goes by that image not being empty.
    alpha.clear();
    error = "the letters do not fit a " + std::to_string(kAtlasWidth) + " x " +
            std::to_string(kAtlasHeights[std::size(kAtlasHeights) - 1]) + " atlas";
    return false;
}

bool FontAtlas::TryPack(const TrueTypeFile& font, int atlasHeight) {
    width = kAtlasWidth;
    height = atlasHeight;
    // Wiped on every attempt, since a shorter one may have drawn some letters before it ran out of
    // room.
    alpha.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    stbtt_pack_context pack;
    if (stbtt_PackBegin(&pack, alpha.data(), width, height, 0, kPadding, nullptr) == 0) return false;
    stbtt_PackSetOversampling(&pack, 1, 1);

    std::vector<int> points(codePoints.begin(), codePoints.end());
    std::vector<std::vector<stbtt_packedchar>> packed(sizes.size(), std::vector<stbtt_packedchar>(points.size()));
    std::vector<stbtt_pack_range> ranges(sizes.size());
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        ranges[s].font_size = STBTT_POINT_SIZE(static_cast<float>(sizes[s]));  // sizes are em sizes
        ranges[s].first_unicode_codepoint_in_range = 0;
        ranges[s].array_of_unicode_codepoints = points.data();
        ranges[s].num_chars = static_cast<int>(points.size());
        ranges[s].chardata_for_range = packed[s].data();
    }
    int ok = stbtt_PackFontRanges(&pack, font.Data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (ok == 0) return false;

    boxes.assign(sizes.size(), std::vector<Box>(points.size()));
    auto fw = static_cast<float>(width);
    auto fh = static_cast<float>(height);
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            const stbtt_packedchar& p = packed[s][i];
            // stb_truetype measures y downwards from the baseline, so both offsets are negated and
            // swapped: yoff -20 and yoff2 4 become y0 -4 and y1 20.
            boxes[s][i] = Box{p.xoff, -p.yoff2, p.xoff2, -p.yoff, p.x0 / fw, p.y0 / fh, p.x1 / fw, p.y1 / fh};
        }
    }
    return true;
}

std::vector<std::uint8_t> FontAtlas::Rgba() const { return CoverageToRgba(alpha); }

TextureId FontAtlas::Texture() const {
    if (texture == 0 && Baked()) {
        // The renderer's copy is the only full-colour one; it is made again from the letters' coverage
        // if ever needed.
        auto coverage = std::make_shared<const std::vector<std::uint8_t>>(alpha);
        // The callback shares ownership of its own copy of the coverage, so it doesn't depend on
        // this atlas staying alive.
        texture = TextureRegistry::Add(engine::Texture::Later(
            width, height, [coverage] { return CoverageToRgba(*coverage); }, "font atlas"));
    }
    return texture;
}

}  // namespace engine
