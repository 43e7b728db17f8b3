#pragma once
// Reads data/defenders.toml: one table per kind ([plant], [ruby], [emerald], [crystal], [tornado],
// [topaz]) and [stone_egg], every value checked against its range and every unknown key or table
// refused, each problem as "file:line: message". A file with any problem gives the defaults.
#include <string>
#include <string_view>
#include <vector>

#include "field/DefenderTuning.h"

namespace kivalor {

class DefenderTuningLoader {
public:
    static constexpr const char* kFile = "defenders.toml";

    struct Result {
        DefenderTuning tuning;
        std::vector<std::string> errors;
        bool Ok() const { return errors.empty(); }
    };
    static Result Parse(std::string_view text, const std::string& src);
    static Result LoadFile(const std::string& path);
};

}  // namespace kivalor
