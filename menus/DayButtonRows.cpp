/*
 * Computes from the last day won which day buttons exist, where they stand and which are locked,
 * as plain data.
 */
#include "menus/DayButtonRows.h"

#include <algorithm>

namespace kivalor {

int DayButtonRows::ClampLevelDone(int levelDone) { return std::clamp(levelDone, 0, GameSettings::kLastDay); }

// Enough rows to hold day done + 1, rounded up: 2 days won give 5 / 3 = 1 row, 3 give 2, and 30
// give 11.
int DayButtonRows::RowCount(int levelDone) { return (ClampLevelDone(levelDone) + 3) / 3; }

std::vector<DayButtonPlace> DayButtonRows::Layout(int levelDone) {
    const int done = ClampLevelDone(levelDone);
    std::vector<DayButtonPlace> places;
    const int rows = RowCount(done);
    for (int row = 1; row <= rows; ++row) {
        const float y = -kRowHeight / 2 - kRowHeight * static_cast<float>(row - 1);
        for (int column = 0; column < 3; ++column) {
            const int day = 3 * row - 2 + column;
            if (day == kEndingDay) {
                places.push_back({day, row, 0, y, day > done + 1});
                // Without this, days 32 and 33 would follow.
                break;  // the ending stands alone in its row
            }
            places.push_back({day, row, kColumnSpacing * static_cast<float>(column - 1), y, day > done + 1});
        }
    }
    return places;
}

}  // namespace kivalor
