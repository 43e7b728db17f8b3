#pragma once
// The markup labels accept: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, nested. A tagged
// part takes the tag's colour, its alpha times the label's own alpha, so a fading label fades its
// coloured words too and <color=#00000000> hides letters that still take their place. Anything
// that is not such a tag (an unknown tag, a stray "</color>", a lone '<') shows as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

struct StyledChar {
    char32_t codePoint = 0;
    Color color;
};

class RichText {
public:
    // Decodes text into coloured code points. Without tags the markup shows as written.
    static void Parse(std::string_view text, Color baseColor, bool tagsEnabled, std::vector<StyledChar>& out);
    // The text without its colour tags, as a reader sees it (what a button's caption "reads").
    static std::string StripTags(std::string_view text);

private:
    // When text[pos] opens a tag this parser knows, its length; 0 otherwise. An opening tag
    // also gives its colour.
    static std::size_t OpeningTag(std::string_view text, std::size_t pos, Color& color);
    static std::size_t ClosingTag(std::string_view text, std::size_t pos);
};

}  // namespace engine
