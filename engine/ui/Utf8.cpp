/*
 * Converts between UTF-8 bytes and code points. Decode, CodePointCount and ByteOffset read through
 * Next, so they agree on where each code point starts, even in broken text. Next moves at least
 * one byte on while pos is inside the text, which is what ends their loops. Encode builds its text
 * through Append.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }
}  // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
    // At the end pos does not move, so a caller's loop must test pos itself and not wait for a
    // special result.
    if (pos >= text.size()) return kReplacement;
    auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80u) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this length, used to reject overlong forms: C0 80 decodes to
    // 0, which is below 0x80.
    char32_t minimum = 0;
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
        value = lead & 0x1Fu;
        minimum = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
        value = lead & 0x0Fu;
        minimum = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
        value = lead & 0x07u;
        minimum = 0x10000;
    } else {
        ++pos;  // a stray continuation byte or an invalid lead byte
        return kReplacement;
    }
    if (pos + length > text.size()) {
        // Only the lead byte is consumed, so the bytes after it are read afresh and a valid
        // character among them is not lost.
        ++pos;
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        auto c = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(c)) {
            ++pos;
            return kReplacement;
        }
        // Each continuation byte adds six bits: C3 A9 starts as 3, then 3 << 6 | 0x29 gives 0xE9.
        value = (value << 6) | (c & 0x3Fu);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return value;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is always enough room.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
    return out;
}

std::size_t Utf8::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) Next(text, pos);
    return count;
}

std::size_t Utf8::ByteOffset(std::string_view text, std::size_t codePointIndex) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < codePointIndex && pos < text.size(); ++i) Next(text, pos);
    return pos;
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    // Replaced before encoding, so surrogates and values out of range never reach the output as
    // bytes.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacement;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // The reverse of Next: 0xE9 splits into 3 and 0x29 and is written as C3 A9.
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string Utf8::Encode(const std::vector<char32_t>& codePoints) {
    std::string out;
    // A lower bound, exact for plain ASCII; longer characters make the string grow.
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

}  // namespace engine
