#pragma once
// A data file's text looked over before the TOML parser sees it. The parser (toml++ 3.3) stops on
// assertions or runs into undefined behaviour on a few tiny bad inputs, so every file is first
// required to be readable text and to keep clear of those spots:
//   - no NUL byte, and UTF-8 throughout;
//   - letters beyond ASCII only inside strings and comments (as TOML itself asks: bare keys,
//     numbers, dates and the space between them are plain ASCII);
//   - in a """multi-line""" string, no such letter right after a backslash, or as the first
//     letter after a line-ending backslash and the blank it swallows (say "\u00e9" instead);
//   - no '}' where an array waits for a value, after '[' or ','.
// The last two are valid or near-valid TOML the parser cannot take; the message says how to write
// them instead.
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
