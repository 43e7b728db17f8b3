// The start screen's day buttons: which rows show, which days are open, and where the ending sits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/DayButtonRows.h"

namespace kivalor {
namespace {

// "1 2L 3L" reads: days 1, 2 and 3 in one row, 2 and 3 locked.
std::vector<std::string> Rows(int levelDone) {
    std::vector<std::string> rows;
    for (const DayButtonPlace& p : DayButtonRows::Layout(levelDone)) {
        // Rows count from 1 and at most one is added for each button, so the layout must list its
        // buttons row by row without a gap. The first button of row 2 finds one row, adds the
        // second and writes to index 1.
        if (static_cast<int>(rows.size()) < p.row) rows.emplace_back();
        std::string& row = rows[p.row - 1];
        if (!row.empty()) row += " ";
        row += std::to_string(p.day) + (p.locked ? "L" : "");
    }
    return rows;
}

// Days up to the last one won plus one are open, and a row shows once it has an open day. After
// day 2, day 3 opens in the same row; after day 3, day 4 opens a new row with 5 and 6 locked.
// Values below 0 act like 0, and those above 30 like 30.
TEST(DayButtonRows, RowsAndLocksFollowTheLastDayWon) {
    struct Case {
        int levelDone;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {0, {"1 2L 3L"}},
        {2, {"1 2 3"}},
        {3, {"1 2 3", "4 5L 6L"}},
        {17, {"1 2 3", "4 5 6", "7 8 9", "10 11 12", "13 14 15", "16 17 18"}},
        {29,
         {"1 2 3", "4 5 6", "7 8 9", "10 11 12", "13 14 15", "16 17 18", "19 20 21", "22 23 24", "25 26 27",
          "28 29 30"}},
        {30,
         {"1 2 3", "4 5 6", "7 8 9", "10 11 12", "13 14 15", "16 17 18", "19 20 21", "22 23 24", "25 26 27", "28 29 30",
          "31"}},
        // A first run stores -1; a damaged store may hold anything.
        {-1, {"1 2L 3L"}},
        {1000,
         {"1 2 3", "4 5 6", "7 8 9", "10 11 12", "13 14 15", "16 17 18", "19 20 21", "22 23 24", "25 26 27", "28 29 30",
          "31"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rows(c.levelDone), c.rows) << "levelDone " << c.levelDone;
        // The count must agree with the rows that the layout really fills.
        EXPECT_EQ(DayButtonRows::RowCount(c.levelDone), static_cast<int>(c.rows.size())) << "levelDone " << c.levelDone;
    }
}

TEST(DayButtonRows, ButtonsSitInEvenColumnsAndTheEndingAloneInTheMiddle) {
    constexpr float kPitch = DayButtonRows::kColumnSpacing;
    constexpr float kRow = DayButtonRows::kRowHeight;
    std::vector<DayButtonPlace> places = DayButtonRows::Layout(30);
    // ASSERT guards the fixed indexes below.
    ASSERT_EQ(places.size(), 31u);
    EXPECT_FLOAT_EQ(places[0].x, -kPitch);
    EXPECT_FLOAT_EQ(places[1].x, 0);
    EXPECT_FLOAT_EQ(places[2].x, kPitch);
    EXPECT_FLOAT_EQ(places[0].y, -kRow / 2);
    // Day 4 starts row 2. A row's middle lies half a row below its top, so row 2 is at 1.5 heights
    // and row 11 at 10.5, counted downwards.
    EXPECT_FLOAT_EQ(places[3].y, -kRow * 1.5f);
    const DayButtonPlace& ending = places.back();
    EXPECT_EQ(ending.day, 31);
    EXPECT_EQ(ending.row, 11);
    // The ending is the first button of its row, yet it takes the middle column, not the left one.
    EXPECT_FLOAT_EQ(ending.x, 0);
    EXPECT_FLOAT_EQ(ending.y, -kRow * 10.5f);
    EXPECT_FALSE(ending.locked);
}

}  // namespace
}  // namespace kivalor
