#pragma once
// Where the start screen puts its day buttons: rows of three, the next day to play always shown,
// the rest of its row shown locked, and the ending (day 31) alone in the middle of the last row
// once day 30 is won.
#include <vector>

#include "progression/GameSettings.h"

namespace kivalor {

struct DayButtonPlace {
    int day = 0;
    int row = 1;  // from 1, top row first
    float x = 0;  // in the container, from its centre
    float y = 0;  // in the container, from its top (negative: downwards)
    bool locked = false;
};

class DayButtonRows {
public:
    static constexpr int kEndingDay = GameSettings::kLastDay + 1;
    // Wider apart than a fingertip (UiKit::kFingertip), so no two buttons take the same press.
    static constexpr float kRowHeight = 150;
    static constexpr float kColumnSpacing = 150;

    // The buttons for the last day won. A stored value below 0 counts as 0 and one past the last
    // day counts as the last day, so a damaged store never asks for scenes the game lacks.
    static std::vector<DayButtonPlace> Layout(int levelDone);
    static int RowCount(int levelDone);
    static int ClampLevelDone(int levelDone);
};

}  // namespace kivalor
