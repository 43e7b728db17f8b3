/*
 * Lays out a label in three steps: the markup is parsed into coloured characters, BreakLines cuts
 * them into spans, and Place turns the spans into positioned glyphs. Spans and glyphs refer to
 * characters by index, so the character list must stay unchanged between the steps. Both later
 * steps measure with PenWalk from the start of a line, which keeps the widths used for wrapping in
 * agreement with the pens placed.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine {

namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
// Carriage return, byte order mark and zero-width space take no room and draw nothing, yet they
// still count in the glyphs' indices.
bool IsIgnored(char32_t c) { return c == U'\r' || c == 0xFEFF || c == 0x200B; }

// Walks the letters of one line, giving each its pen position with kerning from its neighbour.
class PenWalk {
public:
    PenWalk(const Font& f, float size) : font(f), fontSize(size) {}
    // The pen x of c, and moves past it; c is a code point the font resolves.
    float Take(char32_t c) {
        char32_t drawn = IsSpace(c) ? U' ' : font.Resolve(c);
        // A character the font can't resolve leaves the pen and previous alone, so the letters on
        // either side of it are kerned as neighbours.
        if (drawn == 0) return pen;
        if (previous != 0) pen += font.Kerning(previous, drawn) * fontSize;
        float at = pen;
        pen += font.Advance(drawn) * fontSize;
        previous = drawn;
        return at;
    }
    float Pen() const { return pen; }

private:
    const Font& font;
    float fontSize;
    float pen = 0;
    char32_t previous = 0;
};

float AlignX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}
float AlignY(TextAnchor a) {  // 0 top, 0.5 middle, 1 bottom
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}
}  // namespace

void TextLayout::Build(const Font& font, std::string_view text, const TextStyle& style, const Rect& rect,
                       LaidOutText& out) {
    // Kept per thread so that repeated layouts reuse the memory; the contents mean nothing between
    // calls.
    static thread_local std::vector<StyledChar> chars;
    static thread_local std::vector<LineSpan> spans;
    RichText::Parse(text, style.color, style.richText, chars);
    // A negative width turns wrapping off; 0 is a real width and wraps after each letter that has
    // an advance.
    BreakLines(font, chars, style, style.wrap ? rect.width : -1, spans);
    Place(font, chars, spans, style, rect, out);
}

void TextLayout::BreakLines(const Font& font, const std::vector<StyledChar>& chars, const TextStyle& style,
                            float maxWidth, std::vector<LineSpan>& spans) {
    spans.clear();
    if (chars.empty()) return;
    // Lets rounding errors pass when the rectangle is exactly as wide as the text: at size 20 the
    // slack is 0.002.
    const float slack = 1e-4f * std::max(style.fontSize, 1.0f);
    std::size_t begin = 0;
    // The equals sign matters: after a final line break begin equals the size, and one more pass
    // adds the empty last line.
    while (begin <= chars.size()) {
        PenWalk walk(font, style.fontSize);
        float width = 0;  // to the right edge of the last letter placed
        bool anyLetter = false;
        bool breakable = false;     // a space follows a letter of this line
        std::size_t wordStart = 0;  // the first character after that space run
        float widthAtSpace = 0;     // the line's width where that space run starts
        std::size_t i = begin;
        for (; i < chars.size(); ++i) {
            char32_t c = chars[i].codePoint;
            if (c == U'\n') break;
            if (IsIgnored(c)) continue;
            walk.Take(c);
            if (IsSpace(c)) {
                // Leading spaces offer no break, since breaking there would leave a line without
                // letters.
                if (anyLetter) {
                    breakable = true;
                    widthAtSpace = width;  // spaces never widen a line
                }
                wordStart = i + 1;
                continue;
            }
            // The pen already includes this letter. The first letter of a line is accepted at any
            // width, so each line takes at least one and the loop moves on.
            if (maxWidth >= 0 && anyLetter && walk.Pen() > maxWidth + slack) break;
            anyLetter = true;
            width = walk.Pen();
        }
        if (i == chars.size()) {
            spans.push_back({begin, i, width});
            return;
        }
        if (chars[i].codePoint == U'\n') {
            spans.push_back({begin, i, width});
            begin = i + 1;  // a text ending in a line break ends with an empty line
            continue;
        }
        if (breakable) {
            // The spaces stay with the line they end but not in its width. With letters 10 wide, a
            // space of 5 and a limit of 30, "ab cd" breaks at c (35): the span is 0..3 with width
            // 20, and the next line starts at c.
            spans.push_back({begin, wordStart, widthAtSpace});
            begin = wordStart;
        } else {
            spans.push_back({begin, i, width});  // one word wider than the line breaks inside
            begin = i;
        }
    }
}

void TextLayout::Place(const Font& font, const std::vector<StyledChar>& chars, const std::vector<LineSpan>& spans,
                       const TextStyle& style, const Rect& rect, LaidOutText& out) {
    out.glyphs.clear();
    out.lines.clear();
    out.size = {};
    if (spans.empty()) return;
    const float size = style.fontSize;
    const Font::LineMetrics& m = font.Lines();
    const float lineHeight = font.LineHeight() * size * style.lineSpacing;
    // Line steps between baselines, plus one ascent-to-descent height: three lines with a step of
    // 20 and a height of 16 make 56.
    const float blockHeight = static_cast<float>(spans.size() - 1) * lineHeight + (m.ascent - m.descent) * size;
    // A block taller than the rectangle makes the difference negative, so it sticks out below, on
    // both sides equally or above, depending on the alignment.
    const float top = rect.YMax() - (rect.height - blockHeight) * AlignY(style.alignment);
    const float alignX = AlignX(style.alignment);
    float widest = 0;
    for (std::size_t l = 0; l < spans.size(); ++l) {
        const LineSpan& span = spans[l];
        TextLine line;
        line.width = span.width;
        line.x = rect.x + (rect.width - span.width) * alignX;
        line.baseline = top - m.ascent * size - static_cast<float>(l) * lineHeight;
        widest = std::max(widest, span.width);
        PenWalk walk(font, size);
        for (std::size_t i = span.begin; i < span.end; ++i) {
            char32_t c = chars[i].codePoint;
            if (IsIgnored(c) || c == U'\n') continue;
            // Spaces go through the walk before being skipped, because they still move the pen.
            float at = walk.Take(c);
            if (IsSpace(c)) continue;
            char32_t drawn = font.Resolve(c);
            if (drawn == 0) continue;
            out.glyphs.push_back({drawn,
                                  {line.x + at, line.baseline},
                                  chars[i].color,
                                  static_cast<std::uint32_t>(i),
                                  static_cast<std::uint32_t>(l)});
        }
        out.lines.push_back(line);
    }
    out.size = {widest, blockHeight};
}

}  // namespace engine
