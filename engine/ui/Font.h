#pragma once
// A typeface the interface writes with: each letter's advance, the kerning between letters and
// the line metrics that text layout needs, and the letters baked into an atlas for drawing.
// Layout works in units of the font size from the font's own design units, so a label wraps the
// same way at every window size and in headless runs; only drawing picks a baked pixel size.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontAtlas.h"

namespace engine {

class TrueTypeFile;

class Font {
public:
    // Per unit of font size; descent is negative (below the baseline).
    struct LineMetrics {
        float ascent = 0.8f;
        float descent = -0.2f;
        float lineGap = 0;
    };
    // The pixel sizes the atlas holds: small print, body text, titles.
    static constexpr std::array<int, 3> kBakedSizes{18, 36, 72};
    // What a letter the font lacks is drawn as.
    static constexpr char32_t kFallbackGlyph = U'?';

    // Reads a TrueType file; null, with the reason in error, when it cannot.
    static std::unique_ptr<Font> LoadFile(const std::string& path, std::string& error);
    static std::unique_ptr<Font> LoadMemory(std::string name, std::vector<unsigned char> bytes, std::string& error);
    // A font known only by its numbers: it lays text out but has nothing to draw with.
    static std::unique_ptr<Font> FromMetrics(std::string fontName, LineMetrics lineMetrics,
                                             std::unordered_map<char32_t, float> glyphAdvances);

    Font(std::string fontName, LineMetrics lineMetrics);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name; }
    const LineMetrics& Lines() const { return lines; }
    // From one baseline to the next.
    float LineHeight() const { return lines.ascent - lines.descent + lines.lineGap; }
    bool HasGlyph(char32_t codePoint) const { return advances.count(codePoint) != 0; }
    // The letter that stands for codePoint: itself, else the fallback, else 0 (nothing).
    char32_t Resolve(char32_t codePoint) const;
    float Advance(char32_t codePoint) const;
    float Kerning(char32_t left, char32_t right) const;
    // Every code point the font writes, sorted.
    const std::vector<char32_t>& Glyphs() const { return glyphs; }

    bool CanDraw() const { return file != nullptr; }
    // The letters rasterised at kBakedSizes; baked on first use. Empty for a font of numbers only.
    const FontAtlas& Atlas() const;

private:
    static std::uint64_t PairKey(char32_t l, char32_t r) { return std::uint64_t{l} << 32 | r; }
    void ReadFile();

    std::string name;
    LineMetrics lines;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kerning;
    std::vector<char32_t> glyphs;
    std::unique_ptr<TrueTypeFile> file;
    mutable FontAtlas atlas;
    mutable bool bakeTried = false;
};

}  // namespace engine
