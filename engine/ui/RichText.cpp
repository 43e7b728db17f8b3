/*
 * Splits text into code points that each carry a colour, using a stack so that closing a nested
 * tag returns to the outer colour. The tag readers return the number of bytes a tag takes, or 0
 * when there is none, and whatever they refuse stays as ordinary text. StripTags runs the same
 * parser, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Utf8.h"

namespace engine {

namespace {
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// pos must not exceed the text's size, or the unsigned subtraction wraps round.
bool StartsWithAt(std::string_view text, std::size_t pos, std::string_view prefix) {
    return text.size() - pos >= prefix.size() && text.compare(pos, prefix.size(), prefix) == 0;
}
}  // namespace

std::size_t RichText::OpeningTag(std::string_view text, std::size_t pos, Color& color) {
    if (!StartsWithAt(text, pos, kOpen)) return 0;
    std::size_t start = pos + kOpen.size();
    std::size_t end = text.find('>', start);
    if (end == std::string_view::npos) return 0;
    std::string value(text.substr(start, end - start));
    // The size check keeps a lone quote from counting as a pair.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!Color::FromHex(value.c_str(), color)) return 0;
    // With a four-character value at pos 0, start is 7, end is 11 and the result is 12.
    return end + 1 - pos;
}

std::size_t RichText::ClosingTag(std::string_view text, std::size_t pos) {
    return StartsWithAt(text, pos, kClose) ? kClose.size() : 0;
}

void RichText::Parse(std::string_view text, Color baseColor, bool tagsEnabled, std::vector<StyledChar>& out) {
    out.clear();
    std::vector<Color> stack;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (tagsEnabled && text[pos] == '<') {
            Color tagColor;
            if (std::size_t n = OpeningTag(text, pos, tagColor); n > 0) {
                // Alpha is multiplied by the base colour's, not the enclosing tag's: 0.8 over a
                // base of 0.5 gives 0.4 at any depth.
                stack.push_back(tagColor.WithAlpha(tagColor.a * baseColor.a));
                pos += n;
                continue;
            }
            // A closing tag with nothing open falls through and is kept as text.
            if (std::size_t n = ClosingTag(text, pos); n > 0 && !stack.empty()) {
                stack.pop_back();
                pos += n;
                continue;
            }
        }
        char32_t cp = Utf8::Next(text, pos);
        out.push_back({cp, stack.empty() ? baseColor : stack.back()});
    }
}

std::string RichText::StripTags(std::string_view text) {
    std::vector<StyledChar> chars;
    Parse(text, Color::White(), true, chars);
    std::string out;
    out.reserve(text.size());
    for (const StyledChar& c : chars) Utf8::Append(out, c.codePoint);
    return out;
}

}  // namespace engine
