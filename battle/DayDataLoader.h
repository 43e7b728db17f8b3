#pragma once
// Reads a day's data file (data/days/dayNN.toml; the format is in docs/days.md) and checks every
// rule the wave spawner relies on: one to thirty enemies a wave, repeated lanes that name an earlier
// enemy, no "same lane as the previous one" on the day's very first enemy, enemy templates that
// exist. Problems come back as "file:line: message"; a file with any problem gives no day.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/DayData.h"

namespace kivalor {

class DayDataLoader {
public:
    using TemplateExists = std::function<bool(std::string_view id)>;
    struct Result {
        DayData day;
        std::vector<std::string> errors;
        bool Ok() const { return errors.empty(); }
    };

    static Result Parse(std::string_view text, const std::string& sourceName, int dayNumber,
                        const TemplateExists& templateExists);
    static Result LoadFile(const std::string& path, int dayNumber, const TemplateExists& templateExists);

    // The kind names the bar's buttons are given by, in kind order.
    static const std::vector<std::string>& KindNames();
};

}  // namespace kivalor
