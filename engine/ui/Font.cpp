/*
 * Fills a font's tables from a TrueType file or from given numbers, and answers layout's questions
 * from those tables alone. LoadFile reads the bytes and hands them to LoadMemory, which opens them
 * and lets ReadFile collect line metrics, advances and kerning. FromMetrics fills advances and
 * glyphs without a file, so such a font has no kerning and Atlas never bakes for it. The glyph
 * list must be in ascending order, because the atlas searches it by halving.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/ui/TrueTypeFile.h"

namespace engine {

namespace {
// The letters the game writes: ASCII, Latin-1 (every Portuguese letter, ª and º) and the typographic
// punctuation of dialogue.
constexpr char32_t kExtraGlyphs[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC};

// The ranges and the extra list are each ascending and follow one another, so the result is sorted
// without a sort; a new extra glyph has to keep that order.
std::vector<char32_t> WantedGlyphs() {
    std::vector<char32_t> out;
    for (char32_t c = 0x20; c <= 0x7E; ++c) out.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c) out.push_back(c);
    out.insert(out.end(), std::begin(kExtraGlyphs), std::end(kExtraGlyphs));
    return out;
}
}  // namespace

Font::Font(std::string fontName, LineMetrics lineMetrics) : name(std::move(fontName)), lines(lineMetrics) {}
// Defined here because the header only declares TrueTypeFile, and unique_ptr needs the full type
// to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open font file " + path;
        return nullptr;
    }
    // The extra parentheses keep this from being read as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    auto font = LoadMemory(path, std::move(bytes), why);
    if (!font) error = "font file " + path + ": " + why;
    return font;
}

std::unique_ptr<Font> Font::LoadMemory(std::string fontName, std::vector<unsigned char> bytes, std::string& error) {
    auto file = TrueTypeFile::Open(std::move(bytes), error);
    if (!file) return nullptr;
    auto font = std::make_unique<Font>(std::move(fontName), LineMetrics{});
    font->file = std::move(file);
    font->ReadFile();
    if (!font->HasGlyph(U'A') || !font->HasGlyph(kFallbackGlyph)) {
        error = "the font has no Latin letters";
        return nullptr;
    }
    return font;
}

std::unique_ptr<Font> Font::FromMetrics(std::string fontName, LineMetrics lineMetrics,
                                        std::unordered_map<char32_t, float> glyphAdvances) {
    auto font = std::make_unique<Font>(std::move(fontName), lineMetrics);
    // The keys are copied before the map is moved away below, then sorted, as an unordered map
    // gives them in no set order.
    for (auto& [cp, advance] : glyphAdvances) font->glyphs.push_back(cp);
    std::sort(font->glyphs.begin(), font->glyphs.end());
    font->advances = std::move(glyphAdvances);
    return font;
}

void Font::ReadFile() {
    const stbtt_fontinfo& info = file->Info();
    float em = file->EmScale();
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Design units become fractions of the font size: at a scale of 0.001, an ascent of 800 is
    // 0.8.
    lines = {static_cast<float>(ascent) * em, static_cast<float>(descent) * em, static_cast<float>(gap) * em};

    std::vector<int> glyphIndex;
    for (char32_t cp : WantedGlyphs()) {
        int g = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        // Index 0 means the font lacks the letter. The space is kept even so, since layout needs
        // an advance for it.
        if (g == 0 && cp != U' ') continue;
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&info, g, &advance, &bearing);
        advances[cp] = static_cast<float>(advance) * em;
        glyphs.push_back(cp);
        glyphIndex.push_back(g);
    }
    // Every pair the game can write, read once: the table is small and layout asks often.
    for (std::size_t l = 0; l < glyphs.size(); ++l) {
        for (std::size_t r = 0; r < glyphs.size(); ++r) {
            int k = stbtt_GetGlyphKernAdvance(&info, glyphIndex[l], glyphIndex[r]);
            // Only pairs that shift are stored; Kerning answers 0 for the others.
            if (k != 0) kerning[PairKey(glyphs[l], glyphs[r])] = static_cast<float>(k) * em;
        }
    }
}

char32_t Font::Resolve(char32_t codePoint) const {
    if (HasGlyph(codePoint)) return codePoint;
    return HasGlyph(kFallbackGlyph) ? kFallbackGlyph : 0;
}

float Font::Advance(char32_t codePoint) const {
    auto it = advances.find(codePoint);
    return it != advances.end() ? it->second : 0.0f;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (kerning.empty()) return 0;
    auto it = kerning.find(PairKey(left, right));
    return it != kerning.end() ? it->second : 0.0f;
}

const FontAtlas& Font::Atlas() const {
    if (!bakeTried && file) {
        // Set before baking, so a failure is logged once and not tried again on later calls.
        bakeTried = true;
        std::string error;
        if (!atlas.Bake(*file, glyphs, kBakedSizes, error)) Log::Error("font " + name + ": " + error);
    }
    return atlas;
}

}  // namespace engine
