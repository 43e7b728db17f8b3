#pragma once
// Reads the command line into Options. Unknown options and bad values are refused with a message
// naming them, so a typo never silently runs something else.
#include <string>
#include <vector>

#include "app/Options.h"

namespace kivalor {

class CommandLine {
public:
    struct Result {
        Options options;
        std::string error;  // empty when the line was understood
    };

    static Result Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};

}  // namespace kivalor
