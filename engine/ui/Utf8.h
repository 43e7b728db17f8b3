#pragma once
// UTF-8 text as the game stores it (dialogue, day names, Portuguese letters), read one code point
// at a time. Broken bytes never stop the reading: each one reads as the replacement character.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point starting at text[pos] and moves pos past it. Overlong forms,
    // surrogates, values past U+10FFFF and cut-off sequences read as kReplacement, one byte at a
    // time, so every byte of the text is consumed exactly once.
    static char32_t Next(std::string_view text, std::size_t& pos);
    static std::vector<char32_t> Decode(std::string_view text);
    static std::size_t CodePointCount(std::string_view text);
    // The byte offset of code point number index (the text's size when index is at or past the end):
    // where a typing effect cuts a line or inserts a colour tag.
    static std::size_t ByteOffset(std::string_view text, std::size_t codePointIndex);
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(const std::vector<char32_t>& codePoints);
};

}  // namespace engine
