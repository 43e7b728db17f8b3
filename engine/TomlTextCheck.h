#pragma once
// A data file's text looked over before the TOML parser sees it. The parser (toml++ 3.3) stops on
// assertions or runs into undefined behaviour on some tiny bad inputs, so every file is first
// required to be readable text and to keep clear of those spots:
//   - no NUL byte, and UTF-8 throughout;
//   - letters beyond ASCII only inside strings and comments (as TOML itself asks: bare keys,
//     numbers, dates and the space between them are plain ASCII);
//   - every bare value exactly as TOML writes one: a number, true, false, a date or a time;
//   - a table's name starting with a bare key's letter or a quote;
//   - no '}' where an array waits for a value, after '[' or ',';
//   - in a """multi-line""" string, no such letter right after a backslash, or as the first
//     letter after a line-ending backslash and the blank it swallows (say "\u00e9" instead).
// All but the last are files the parser would refuse anyway, with its own message; the last is
// valid TOML the parser cannot take, and the message says how to write it instead.
#include <string>
#include <string_view>

namespace engine {

class TomlTextCheck {
public:
    struct Problem {
        int line = 0;  // 1-based; 0: none
        std::string message;
        explicit operator bool() const { return line > 0; }
    };

    // The first problem of the text, or none.
    static Problem First(std::string_view text);
};

}  // namespace engine
