/*
 * Keeps the days in one map, created on first use and shared by the three calls.
 */
#include "content/Days.h"

#include <map>

namespace kivalor {

namespace {
std::map<int, DayData>& Registry() {
    static std::map<int, DayData> days;
    return days;
}
}  // namespace

void Days::Set(DayData day) {
    // Read before the move, so the key never comes from a moved-from day.
    int number = day.day;
    // A day set twice under one number is overwritten in place: pointers from Get stay valid but
    // show the new data, until Clear drops them all.
    Registry()[number] = std::move(day);
}

const DayData* Days::Get(int day) {
    auto it = Registry().find(day);
    return it != Registry().end() ? &it->second : nullptr;
}

void Days::Clear() { Registry().clear(); }

}  // namespace kivalor
