#pragma once
// The days of the campaign as their data files give them, by day number (1 to 30).
#include "battle/DayData.h"

namespace kivalor {

class Days {
public:
    static void Set(DayData day);
    // The day, or null when its file did not load.
    static const DayData* Get(int day);
    static void Clear();
};

}  // namespace kivalor
