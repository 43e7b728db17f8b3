// Text: UTF-8 reading, colour tags, line breaking, wrap and alignment, and the real typeface's
// coverage of Portuguese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {

constexpr char32_t kBad = Utf8::kReplacement;

// Every letter 0.5 of the font size wide, so a 10-unit font puts letters 5 units apart; one line
// is 1.0 of the font size (ascent 0.8, descent 0.2).
std::unique_ptr<Font> EvenFont() {
    std::unordered_map<char32_t, float> advances;
    for (char32_t c = 0x20; c <= 0x7E; ++c) advances[c] = 0.5f;
    for (char32_t c = 0xA0; c <= 0xFF; ++c) advances[c] = 0.5f;
    return Font::FromMetrics("even", Font::LineMetrics{0.8f, -0.2f, 0}, std::move(advances));
}

LaidOutText Lay(const Font& font, const std::string& text, float width, TextAnchor anchor = TextAnchor::UpperLeft,
                bool wrap = true) {
    TextStyle style;
    style.fontSize = 10;
    style.alignment = anchor;
    style.wrap = wrap;
    LaidOutText out;
    TextLayout::Build(font, text, style, Rect{0, 0, width, 100}, out);
    return out;
}

// The text of each line, read back from the glyphs (spaces shown where a gap of one letter is).
std::vector<std::string> LinesOf(const LaidOutText& t) {
    std::vector<std::string> lines(t.lines.size());
    std::vector<float> pens;
    for (const TextLine& line : t.lines) pens.push_back(line.x - 5);
    for (const PlacedGlyph& g : t.glyphs) {
        std::string& line = lines[g.line];
        float& last = pens[g.line];
        for (float x = last + 5; x < g.pen.x - 0.01f; x += 5) line += ' ';
        Utf8::Append(line, g.codePoint);
        last = g.pen.x;
    }
    return lines;
}

}  // namespace

TEST(Utf8, DecodesAccentedTextToItsCodePoints) {
    struct Case {
        std::string text;
        std::vector<char32_t> codePoints;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"ação", {U'a', 0xE7, 0xE3, U'o'}},
        {"Olá, dragão!", {U'O', U'l', 0xE1, U',', U' ', U'd', U'r', U'a', U'g', 0xE3, U'o', U'!'}},
        {"áâãàçéêíóôõú", {0xE1, 0xE2, 0xE3, 0xE0, 0xE7, 0xE9, 0xEA, 0xED, 0xF3, 0xF4, 0xF5, 0xFA}},
        {"ÁÂÃÀÇÉÊÍÓÔÕÚ", {0xC1, 0xC2, 0xC3, 0xC0, 0xC7, 0xC9, 0xCA, 0xCD, 0xD3, 0xD4, 0xD5, 0xDA}},
        {"1º “dia”…€", {U'1', 0xBA, U' ', 0x201C, U'd', U'i', U'a', 0x201D, 0x2026, 0x20AC}},
        {"\xF0\x9F\x90\x89", {0x1F409}},
        // Broken input: every bad byte reads as one replacement, the rest still reads.
        {"a\xC3", {U'a', kBad}},                         // cut off
        {"\xC0\xAFx", {kBad, kBad, U'x'}},               // overlong '/'
        {"\xED\xA0\x80", {kBad, kBad, kBad}},            // a surrogate
        {"\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},  // past U+10FFFF
        {"\x80\xBFz", {kBad, kBad, U'z'}},               // stray continuation bytes
        {"\xC3(", {kBad, U'('}},                         // lead byte without its continuation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf8::Decode(c.text), c.codePoints);
        EXPECT_EQ(Utf8::CodePointCount(c.text), c.codePoints.size());
    }
}

TEST(Utf8, ByteOffsetsAndEncodingRoundTrip) {
    const std::string text = "Dragão é ótimo";
    struct Case {
        std::size_t index;
        std::size_t offset;
    };
    for (Case c : {Case{0, 0}, Case{4, 4}, Case{5, 6}, Case{6, 7}, Case{7, 8}, Case{8, 10}, Case{9, 11}, Case{10, 13},
                   Case{14, 17}, Case{99, 17}}) {
        EXPECT_EQ(Utf8::ByteOffset(text, c.index), c.offset) << "code point " << c.index;
    }
    for (const std::string s : {"ação", "ÁÂÃÀÇÉÊÍÓÔÕÚ", "\xF0\x9F\x90\x89 ok", "…€"}) {
        EXPECT_EQ(Utf8::Encode(Utf8::Decode(s)), s);
    }
    EXPECT_EQ(Utf8::Encode({0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");  // never writes invalid UTF-8
}

TEST(RichText, StripsOnlyTheColourTagsItKnows) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"Jogar", "Jogar"},
        {"<color=#00000000>Jogar</color>", "Jogar"},
        {"Jo<color=#FF0000>g</color>ar", "Jogar"},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", "abc"},
        {"<color=\"#FF0000\">quoted</color>", "quoted"},
        {"<color=#FF0000>never closed", "never closed"},
        {"a</color>b", "a</color>b"},    // nothing to close: shown as written
        {"<b>bold</b>", "<b>bold</b>"},  // unknown tags are shown
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"<color=#FF00>x", "<color=#FF00>x"},  // neither 6 nor 8 digits
        {"<color=#FF0000", "<color=#FF0000"},  // no closing '>'
        {"1 < 2 > 0", "1 < 2 > 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::StripTags(c.text), c.shown) << c.text;
}

TEST(RichText, TaggedLettersTakeTheTagColourTimesTheLabelAlpha) {
    std::vector<StyledChar> chars;
    const Color base{0.2f, 0.4f, 0.6f, 0.5f};
    RichText::Parse("a<color=#FF000080>b<color=#00000000>c</color>d</color>e", base, true, chars);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, base);
    EXPECT_EQ(chars[1].color, Color(1, 0, 0, (128 / 255.0f) * 0.5f));
    EXPECT_EQ(chars[2].color.a, 0.0f);
    EXPECT_EQ(chars[3].color, chars[1].color);
    EXPECT_EQ(chars[4].color, base);

    RichText::Parse("<color=#FF0000>x</color>", base, false, chars);  // tags off: shown as written
    EXPECT_EQ(chars.size(), 24u);
}

TEST(TextLayout, BreaksAtNewlinesAndWrapsWordsInTheWidth) {
    auto font = EvenFont();
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Letters are 5 wide: a 50-wide rectangle holds 10 letters.
    const std::vector<Case> cases = {
        {"", 50, {}},
        {"short", 50, {"short"}},
        {"exactly 10", 50, {"exactly 10"}},  // fits to the edge: no wrap
        {"one two three four", 50, {"one two", "three four"}},
        {"one   two", 25, {"one", "two"}},                 // the spaces stay at the end of the first line
        {"abcdefghijklmno", 50, {"abcdefghij", "klmno"}},  // a word longer than the line breaks inside
        {"a\nb\n\nc", 50, {"a", "b", "", "c"}},
        {"ends with break\n", 100, {"ends with break", ""}},
        {"  lead", 50, {"  lead"}},
        {"wrap\r\nwindows", 50, {"wrap", "windows"}},
        {"ação é ótima", 30, {"ação é", "ótima"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LaidOutText t = Lay(*font, c.text, c.width);
        EXPECT_EQ(LinesOf(t), c.lines);
        for (const TextLine& line : t.lines) EXPECT_LE(line.width, c.width + 0.001f);
    }
    // Without wrap only '\n' breaks.
    EXPECT_EQ(LinesOf(Lay(*font, "one two three\nfour", 20, TextAnchor::UpperLeft, false)),
              (std::vector<std::string>{"one two three", "four"}));
}

TEST(TextLayout, AlignsLinesInTheRectangle) {
    auto font = EvenFont();
    struct Case {
        TextAnchor anchor;
        float firstX;         // "ab" is 10 wide in a 50-wide rectangle
        float firstBaseline;  // rectangle 0..100 high; two lines of 10, ascent 8
    };
    const std::vector<Case> cases = {
        {TextAnchor::UpperLeft, 0, 92},  {TextAnchor::UpperCenter, 20, 92},  {TextAnchor::UpperRight, 40, 92},
        {TextAnchor::MiddleLeft, 0, 52}, {TextAnchor::MiddleCenter, 20, 52}, {TextAnchor::MiddleRight, 40, 52},
        {TextAnchor::LowerLeft, 0, 12},  {TextAnchor::LowerCenter, 20, 12},  {TextAnchor::LowerRight, 40, 12},
    };
    for (const Case& c : cases) {
        LaidOutText t = Lay(*font, "ab\nabcd", 50, c.anchor);
        ASSERT_EQ(t.lines.size(), 2u);
        EXPECT_FLOAT_EQ(t.glyphs[0].pen.x, c.firstX) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(t.glyphs[0].pen.y, c.firstBaseline) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(t.lines[1].baseline, c.firstBaseline - 10);
        EXPECT_FLOAT_EQ(t.size.y, 20);
        EXPECT_FLOAT_EQ(t.size.x, 20);
    }
    // Trailing spaces of a wrapped line do not push it off centre.
    LaidOutText t = Lay(*font, "aa     bb", 30, TextAnchor::UpperCenter);
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_FLOAT_EQ(t.lines[0].x, 10);
}

// What a typing effect does: the whole text is laid out, the part not yet typed hidden by a clear
// colour tag inserted at a code-point index. No letter may move as the text is revealed.
TEST(TextLayout, HiddenLettersKeepTheirPlaceAtEveryTypingStep) {
    const std::string text = "O dragão é ótimo!\nVamos à caverna, já.";
    auto even = EvenFont();
    std::vector<const Font*> fonts = {even.get()};
    const Font& real = Fonts::Get();
    if (real.CanDraw()) fonts.push_back(&real);  // kerning pairs across the tag, too
    for (const Font* font : fonts) {
        SCOPED_TRACE(font->Name());
        LaidOutText full = Lay(*font, text, 120);
        const std::size_t count = Utf8::CodePointCount(text);
        for (std::size_t typed = 0; typed <= count; ++typed) {
            std::string shown = text;
            shown.insert(Utf8::ByteOffset(text, typed), "<color=#00000000>");
            shown += "</color>";
            LaidOutText step = Lay(*font, shown, 120);
            ASSERT_EQ(step.glyphs.size(), full.glyphs.size()) << typed;
            for (std::size_t g = 0; g < full.glyphs.size(); ++g) {
                EXPECT_EQ(step.glyphs[g].pen, full.glyphs[g].pen) << "typed " << typed << " glyph " << g;
                EXPECT_EQ(step.glyphs[g].index, full.glyphs[g].index);
                EXPECT_EQ(step.glyphs[g].color.a, step.glyphs[g].index < typed ? 1.0f : 0.0f);
            }
        }
    }
}

TEST(TextLayout, LettersTheFontLacksDrawAsTheFallback) {
    auto font = EvenFont();
    LaidOutText t = Lay(*font,
                        "a\xE2\x86\x92"
                        "b",
                        100);  // an arrow the font does not have
    ASSERT_EQ(t.glyphs.size(), 3u);
    EXPECT_EQ(t.glyphs[1].codePoint, Font::kFallbackGlyph);
    EXPECT_FLOAT_EQ(t.glyphs[2].pen.x, 10);
}

TEST(Fonts, TheDefaultFaceWritesEveryPortugueseLetter) {
    const Font& font = Fonts::Get();
    ASSERT_TRUE(font.CanDraw()) << "the default font did not load; see the logged error";
    for (char32_t c : Utf8::Decode("áâãàçéêíóôõúÁÂÃÀÇÉÊÍÓÔÕÚüÜºª“”‘’…–—€")) {
        EXPECT_TRUE(font.HasGlyph(c)) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_GT(font.Advance(c), 0.0f);
    }
    const FontAtlas& atlas = font.Atlas();
    ASSERT_TRUE(atlas.Baked());
    for (int s = 0; s < atlas.SizeCount(); ++s) {
        const FontAtlas::Box* box = atlas.Find(0xE3, s);  // ã
        ASSERT_NE(box, nullptr);
        EXPECT_GT(box->x1, box->x0);
        EXPECT_GT(box->y1, 0.0f);  // above the baseline
        EXPECT_LT(box->u0, box->u1);
    }
    EXPECT_LT(font.Kerning(U'A', U'V'), 0.0f);  // the face is kerned
    EXPECT_EQ(atlas.SizeIndexFor(10), 0);
    EXPECT_EQ(atlas.SizeIndexFor(19), 1);
    EXPECT_EQ(atlas.SizeIndexFor(500), atlas.SizeCount() - 1);
}

TEST(Fonts, UnreadableFontFilesAreRefusedWithAReason) {
    struct Case {
        std::vector<unsigned char> bytes;
        std::string reason;
    };
    std::vector<unsigned char> cutDirectory = {0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0};  // 9 tables, none there
    std::vector<unsigned char> tablePastEnd = cutDirectory;
    tablePastEnd[5] = 1;
    tablePastEnd.insert(tablePastEnd.end(), {'c', 'm', 'a', 'p', 0, 0, 0, 0, 0, 0, 0, 28, 0, 0, 1, 0});
    const std::vector<Case> cases = {
        {{}, "too short"},
        {{'O', 'T', 'T', 'O', 0, 0, 0, 0, 0, 0, 0, 0}, "not a TrueType font"},
        {cutDirectory, "directory runs past"},
        {tablePastEnd, "runs past the end"},
        {{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "tables are missing"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Font::LoadMemory("bad", c.bytes, error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(Font::LoadFile("no/such/font.ttf", error), nullptr);
    EXPECT_NE(error.find("no/such/font.ttf"), std::string::npos);
}

TEST(Fonts, AnUnknownNameIsLoggedOnceAndGivesAStandIn) {
    std::vector<std::string> errors;
    bool wasQuiet = Log::Quiet();
    Log::SetQuiet(true);
    int listener = Log::AddListener([&errors](LogKind kind, std::string_view message, std::string_view /*trace*/) {
        if (kind == LogKind::Error) errors.emplace_back(message);
    });
    const Font& first = Fonts::Get("comic");
    const Font& again = Fonts::Get("comic");
    Log::RemoveListener(listener);
    Log::SetQuiet(wasQuiet);
    EXPECT_EQ(&first, &again);
    EXPECT_FALSE(first.CanDraw());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'comic'"), std::string::npos) << errors[0];
    // The stand-in still lays text out, so widgets keep their shape.
    LaidOutText t = Lay(first, "Olá", 100);
    EXPECT_EQ(t.glyphs.size(), 3u);
    EXPECT_GT(t.glyphs[2].pen.x, t.glyphs[1].pen.x);
}
