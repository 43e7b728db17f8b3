#pragma once
// Turns a label's text into letters placed in its rectangle: UTF-8 decoding, colour tags, line
// breaks at '\n', word wrap at the rectangle's width and alignment. Letters hidden by a clear
// colour keep their place, so text typed out letter by letter never moves. Positions are in the
// label's own units (the canvas's), y up, pens on the baseline.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextStyle {
    float fontSize = 14;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;  // off: lines break only at '\n' and may run past the rectangle
    float lineSpacing = 1;
    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t codePoint = 0;  // the letter drawn (the font's fallback for a letter it lacks)
    Vec2 pen;                // on the baseline
    Color color;
    std::uint32_t index = 0;  // which code point of the text read without its tags
    std::uint32_t line = 0;
};

struct TextLine {
    float x = 0;  // where the line starts after alignment
    float baseline = 0;
    float width = 0;  // without trailing spaces
};

struct LaidOutText {
    std::vector<PlacedGlyph> glyphs;  // letters only: spaces and line breaks take room but draw nothing
    std::vector<TextLine> lines;
    Vec2 size;  // the widest line and the height of the block of lines
};

class TextLayout {
public:
    static void Build(const Font& font, std::string_view text, const TextStyle& style, const Rect& rect,
                      LaidOutText& out);

private:
    struct LineSpan {
        std::size_t begin = 0;
        std::size_t end = 0;  // one past the last character of the line, trailing spaces included
        float width = 0;
    };
    static void BreakLines(const Font& font, const std::vector<StyledChar>& chars, const TextStyle& style,
                           float maxWidth, std::vector<LineSpan>& spans);
    static void Place(const Font& font, const std::vector<StyledChar>& chars, const std::vector<LineSpan>& spans,
                      const TextStyle& style, const Rect& rect, LaidOutText& out);
};

}  // namespace engine
