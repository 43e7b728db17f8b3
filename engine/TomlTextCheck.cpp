#include "engine/TomlTextCheck.h"

#include <cstdio>
#include <vector>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSpace(char c) { return IsBlank(c) || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
bool IsBinaryDigit(char c) { return c == '0' || c == '1'; }
bool IsBareKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '_' || c == '-';
}
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80u; }
// Where a bare word ends: a blank, a line break, a comment, or what separates and closes values.
bool EndsWord(char c) { return IsSpace(c) || c == ',' || c == ']' || c == '}' || c == '#'; }

// ---- bare values: numbers, booleans, dates and times, exactly as TOML writes them ----

// Reads digits of one kind with single underscores between them (1_000); false if there are none.
bool Digits(std::string_view t, std::size_t& at, bool (*is)(char)) {
    if (at >= t.size() || !is(t[at])) return false;
    ++at;
    while (at < t.size()) {
        if (is(t[at])) {
            ++at;
        } else if (t[at] == '_' && at + 1 < t.size() && is(t[at + 1])) {
            at += 2;
        } else {
            break;
        }
    }
    return true;
}

bool Fixed(std::string_view t, std::size_t& at, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k, ++at) {
        if (at >= t.size() || !IsDigit(t[at])) return false;
    }
    return true;
}

bool Is(std::string_view t, std::size_t& at, char c) {
    if (at >= t.size() || t[at] != c) return false;
    ++at;
    return true;
}

bool IsNumber(std::string_view t) {
    std::size_t at = 0;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'o' || t[1] == 'b')) {
        at = 2;
        bool (*is)(char) = t[1] == 'x' ? IsHexDigit : t[1] == 'o' ? IsOctalDigit : IsBinaryDigit;
        return Digits(t, at, is) && at == t.size();
    }
    if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
    const std::string_view rest = t.substr(at);
    if (rest == "inf" || rest == "nan") return true;
    if (Is(t, at, '0')) {
        if (at < t.size() && (IsDigit(t[at]) || t[at] == '_')) return false;  // no leading zeros
    } else if (!Digits(t, at, IsDigit)) {
        return false;
    }
    if (Is(t, at, '.') && !Digits(t, at, IsDigit)) return false;
    if (at < t.size() && (t[at] == 'e' || t[at] == 'E')) {
        ++at;
        if (at < t.size() && (t[at] == '+' || t[at] == '-')) ++at;
        if (!Digits(t, at, IsDigit)) return false;
    }
    return at == t.size();
}

bool Time(std::string_view t, std::size_t& at) {
    if (!Fixed(t, at, 2) || !Is(t, at, ':') || !Fixed(t, at, 2) || !Is(t, at, ':') || !Fixed(t, at, 2)) return false;
    return !Is(t, at, '.') || Digits(t, at, IsDigit);
}

bool IsDateOrTime(std::string_view t) {
    std::size_t at = 0;
    if (t.size() > 2 && t[2] == ':') return Time(t, at) && at == t.size();
    if (!Fixed(t, at, 4) || !Is(t, at, '-') || !Fixed(t, at, 2) || !Is(t, at, '-') || !Fixed(t, at, 2)) return false;
    if (at == t.size()) return true;
    if (t[at] != 'T' && t[at] != 't' && t[at] != ' ') return false;
    ++at;
    if (!Time(t, at)) return false;
    if (Is(t, at, 'Z') || Is(t, at, 'z')) return at == t.size();
    if (at < t.size() && (t[at] == '+' || t[at] == '-')) {
        ++at;
        return Fixed(t, at, 2) && Is(t, at, ':') && Fixed(t, at, 2) && at == t.size();
    }
    return at == t.size();
}

bool IsBareValue(std::string_view t) { return t == "true" || t == "false" || IsNumber(t) || IsDateOrTime(t); }

// ---- letters ----

// The letter starting at `at` as it stands in the file, and as a TOML escape.
std::string LetterAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    Utf8::Next(text, end);
    return std::string(text.substr(at, end - at));
}
std::string EscapeOf(std::string_view text, std::size_t at) {
    std::size_t end = at;
    char32_t c = Utf8::Next(text, end);
    char buf[16];
    if (c > 0xFFFF)
        std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(c));
    else
        std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
    return buf;
}

// Whether the bytes from `at` are a valid UTF-8 sequence (a genuine U+FFFD included).
bool ValidLetter(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    const bool wide = !IsAscii(text[at]);
    const char32_t c = Utf8::Next(text, at);
    return !(wide && c == Utf8::kReplacement && at == start + 1);
}

// ---- the scan ----

class Scanner {
public:
    explicit Scanner(std::string_view textIn) : text(textIn) {}

    TomlTextCheck::Problem Run() {
        if (TomlTextCheck::Problem p = Bytes()) return p;
        while (i < text.size() && !problem) Plain();
        return problem;
    }

private:
    // What the scan is inside of: the file's own lines, an array, an inline table.
    enum class Within { Lines, Array, InlineTable };

    TomlTextCheck::Problem Bytes() const {
        int lineOf = 1;
        for (std::size_t at = 0; at < text.size();) {
            const char c = text[at];
            if (c == '\0') return {lineOf, "a NUL byte: this is not a text file"};
            if (c == '\n') ++lineOf;
            if (!ValidLetter(text, at)) return {lineOf, "bytes that are not UTF-8 text (save the file as UTF-8)"};
        }
        return {};
    }

    void Fail(const std::string& message) {
        if (!problem) problem = {line, message};
    }
    bool At(std::string_view what) const { return text.substr(i, what.size()) == what; }
    char Peek(std::size_t ahead = 0) const { return i + ahead < text.size() ? text[i + ahead] : '\0'; }
    Within Inside() const { return open.empty() ? Within::Lines : open.back(); }

    // Outside strings and comments: one step.
    void Plain() {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            if (open.empty()) expectValue = false;  // a key-value pair ends with its line
            return;
        }
        if (IsBlank(c) || c == '\r') {
            ++i;
            return;
        }
        const bool firstOnLine = lineStart;
        lineStart = false;
        if (c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
            return;
        }
        if (!IsAscii(c)) {
            Fail("'" + LetterAt(text, i) +
                 "' stands outside quotes: only strings and comments may hold letters beyond ASCII");
            return;
        }
        if (c == '[' && firstOnLine && open.empty()) {
            TableHeader();
            return;
        }
        if (c == '}' && expectValue && Inside() == Within::Array) {
            Fail("'}' where the array waits for a value (after '[' or ',')");
            return;
        }
        if ((c == '"' || c == '\'') && OpensString()) {
            String(c);
            expectValue = false;
            return;
        }
        if (expectValue && c != ',' && c != '[' && c != '{' && c != ']' && c != '}' && c != '=') {
            Value();
            return;
        }
        ++i;
        switch (c) {
            case '=':
                expectValue = true;
                break;
            case '[':
                open.push_back(Within::Array);
                expectValue = true;
                break;
            case '{':
                open.push_back(Within::InlineTable);
                expectValue = false;
                break;
            case ']':
            case '}':
                if (!open.empty()) open.pop_back();
                expectValue = false;
                break;
            case ',':
                expectValue = Inside() == Within::Array;
                break;
            default:
                break;
        }
    }

    // A quote opens a string where a key or a value may start; glued to a bare word (-"x"), the
    // parser reads it as part of that word.
    bool OpensString() const {
        if (i == 0) return true;
        const char before = text[i - 1];
        return IsSpace(before) || before == '=' || before == '[' || before == '{' || before == ',' || before == '.';
    }

    // A bare value: a number, true or false, a date or a time ("1979-05-27 07:32:00" holds a blank).
    void Value() {
        const std::size_t start = i;
        while (i < text.size() && !EndsWord(text[i])) ++i;
        if (i - start == 10 && Peek() == ' ' && IsDigit(Peek(1)) && IsDateOrTime(text.substr(start, i - start))) {
            ++i;
            while (i < text.size() && !EndsWord(text[i])) ++i;
        }
        expectValue = false;
        const std::string_view word = text.substr(start, i - start);
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (!IsAscii(word[k])) {
                Fail("'" + LetterAt(word, k) +
                     "' stands outside quotes: only strings and comments may hold letters beyond ASCII");
                return;
            }
        }
        if (!IsBareValue(word)) {
            Fail("'" + std::string(word) +
                 "' is not a value: a number, true, false, a date or a time (text goes in quotes)");
        }
    }

    // "[name]" or "[[name]]": the name starts with a bare key's letter or a quote.
    void TableHeader() {
        ++i;
        if (Peek() == '[') ++i;
        while (IsBlank(Peek())) ++i;
        const char c = Peek();
        if (!IsBareKeyCharacter(c) && c != '"' && c != '\'') {
            Fail("a table's name must start with a letter, a digit, '_', '-' or a quote");
        }
    }

    void String(char quote) {
        const std::string triple(3, quote);
        if (At(triple)) {
            i += 3;
            MultiLineString(quote, triple);
            return;
        }
        ++i;
        while (i < text.size() && text[i] != '\n') {
            const char c = text[i++];
            if (c == quote) return;
            if (quote == '"' && c == '\\' && i < text.size() && text[i] != '\n') ++i;
        }
    }

    void MultiLineString(char quote, const std::string& triple) {
        while (i < text.size() && !problem) {
            if (At(triple)) {
                i += 3;
                // Up to two quotes of the text may stand right before the closing three.
                for (int extra = 0; extra < 2 && Peek() == quote; ++extra) ++i;
                return;
            }
            const char c = text[i++];
            if (c == '\n') ++line;
            if (quote == '"' && c == '\\') AfterBackslash();
        }
    }

    // In a multi-line basic string, past a backslash: an escape's letter, or a line-ending
    // backslash and the blanks and line breaks it swallows.
    void AfterBackslash() {
        if (i >= text.size()) return;
        if (!IsAscii(text[i])) {
            Fail("'" + LetterAt(text, i) + "' right after a backslash in a multi-line string");
            return;
        }
        if (!IsSpace(text[i])) {
            ++i;  // an escape such as \n or \\ (a second backslash starts nothing)
            return;
        }
        while (i < text.size() && IsSpace(text[i])) {
            if (text[i] == '\n') ++line;
            ++i;
        }
        if (i < text.size() && !IsAscii(text[i])) {
            Fail("'" + LetterAt(text, i) +
                 "' is the first letter after a line-ending backslash, which the parser can't take: write it as " +
                 EscapeOf(text, i));
        }
    }

    std::string_view text;
    std::size_t i = 0;
    int line = 1;
    std::vector<Within> open;  // the arrays and inline tables the scan is in, innermost last
    bool lineStart = true;
    bool expectValue = false;
    TomlTextCheck::Problem problem;
};

}  // namespace

TomlTextCheck::Problem TomlTextCheck::First(std::string_view text) { return Scanner(text).Run(); }

}  // namespace engine
