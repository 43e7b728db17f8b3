// The day data files: a good day reads whole, every broken rule is refused with its file and line,
// and every day the game ships loads.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "battle/DayDataLoader.h"
#include "content/Days.h"
#include "content/GameData.h"
#include "engine/Log.h"

namespace kivalor {
namespace {

// Feeds day texts to the loader and checks the values it returns or the errors it reports, each
// with its line in the text. Read puts a correct header before a test's body and Enemies writes a
// plain wave, so a case spells out only the part it is about. The expected line numbers count on
// the exact line breaks of both helpers. This function stands in for the game's enemy templates in
// those parses, while the last test loads the game's real days.
bool KnownTemplate(std::string_view id) { return id == "soldier" || id == "heavy"; }

const char* kHeader = R"(waitBeforeFirstWave = 8.0
successDialogue = "success.day2"
startingMeat = 150
defenderButtons = ["Plant", "Ruby"]
)";

// Everything is parsed as day 2 under the name "day.toml", the name that error messages then begin
// with.
DayDataLoader::Result Read(const std::string& body) {
    return DayDataLoader::Parse(std::string(kHeader) + body, "day.toml", 2, &KnownTemplate);
}

std::string Enemies(int n, const char* extraOnLast = "") {
    std::string text = "\n[[waves]]\n";
    for (int i = 0; i < n; ++i) {
        text += "\n[[waves.enemies]]\nprefab = \"soldier\"\nwait = 1.0\n";
        if (i == n - 1) text += extraOnLast;
    }
    return text;
}

TEST(DayDataLoader, ReadsADayWhole) {
    DayDataLoader::Result r = Read(R"(firstNightWave = 1
dawnAtEnd = true

[[stoneEggs]]
column = 3
lane = 2

[[stoneEggs]]
column = 9
lane = 5

[[waves]]
name = "Scouts"
waitBeforeStart = 0.0

[[waves.enemies]]
prefab = "soldier"
wait = 3.0
lane = 4

[[waves.enemies]]
prefab = "heavy"
wait = 2.5
repeatOtherLane = true
repeatLaneFrom = 0

[[waves]]
waitBeforeStart = 6.0

[[waves.enemies]]
prefab = "soldier"
sameLaneAsPrevious = true
laneR = 5
)");
    // The message is built only when the check fails, so front() isn't called on the empty error
    // list of a good day.
    ASSERT_TRUE(r.Ok()) << r.errors.front();
    const DayData& d = r.day;
    EXPECT_EQ(d.day, 2);
    EXPECT_FLOAT_EQ(d.waitBeforeFirstWave, 8);
    EXPECT_EQ(d.firstNightWave, 1);
    EXPECT_TRUE(d.dawnAtEnd);
    EXPECT_EQ(d.successDialogue, "success.day2");
    EXPECT_EQ(d.startingMeat, 150);
    // The button names become kind numbers: Plant is 0 and Ruby is 1.
    EXPECT_EQ(d.defenderButtons, (std::vector<int>{0, 1}));
    ASSERT_EQ(d.waves.size(), 2u);
    EXPECT_EQ(d.waves[0].name, "Scouts");
    // The second wave gives no name and gets this default.
    EXPECT_EQ(d.waves[1].name, "Wave");
    EXPECT_FLOAT_EQ(d.waves[1].waitBeforeStart, 6);
    const EnemySpawnInfo& heavy = d.waves[0].enemies[1];
    EXPECT_EQ(heavy.prefab, "heavy");
    EXPECT_FLOAT_EQ(heavy.wait, 2.5f);
    EXPECT_TRUE(heavy.repeatOtherLane);
    // Enemies are counted from 0 within their wave, so 0 names the soldier just before this one.
    EXPECT_EQ(heavy.repeatLaneFrom, 0);
    EXPECT_EQ(d.waves[0].enemies[0].lane, 4);
    const EnemySpawnInfo& last = d.waves[1].enemies[0];
    // Following the previous enemy reaches back across waves: this one opens its wave, yet it has
    // the heavy of the first wave to follow.
    EXPECT_TRUE(last.sameLaneAsPrevious) << "the day's first enemy came before it";
    // No lane was written, so it is 3, and the laneR of 5 is valid because it isn't below that.
    EXPECT_EQ(last.lane, 3);
    EXPECT_EQ(last.laneR, 5);
    EXPECT_FLOAT_EQ(last.wait, 0);
    // The eggs keep the file's order, each as column and then lane.
    EXPECT_EQ(d.stoneEggs, (std::vector<DayData::Square>{{3, 2}, {9, 5}}));
}

TEST(DayDataLoader, RefusesEveryBrokenRuleWithItsLine) {
    struct Case {
        const char* what;
        std::string body;
        std::string message;  // "day.toml:LINE: ..."
    };
    const Case cases[] = {
        {"no waves", "", "day.toml:1: 'waves' is missing"},
        {"an empty wave", "\n[[waves]]\nname = \"x\"\n", "day.toml:6: 'enemies' is missing"},
        {"31 enemies", Enemies(31), "day.toml:8: a wave holds at most 30 enemies, not 31"},
        {"an unknown template", "\n[[waves]]\n\n[[waves.enemies]]\nprefab = \"dragon\"\n",
         "day.toml:9: there is no enemy template 'dragon'"},
        {"repeat a later enemy", Enemies(2, "repeatOtherLane = true\nrepeatLaneFrom = 1\n"),
         "day.toml:16: 'repeatLaneFrom' must name an earlier enemy of this wave (0 to 0), not 1"},
        {"repeat without naming", Enemies(1, "repeatOtherLane = true\n"),
         "day.toml:11: 'repeatLaneFrom' must name an earlier enemy of this wave (0 to -1), not 0"},
        {"follow at the day's start", Enemies(1, "sameLaneAsPrevious = true\n"),
         "day.toml:11: the day's first enemy has no previous enemy to follow"},
        {"a negative wait", "\n[[waves]]\n\n[[waves.enemies]]\nprefab = \"soldier\"\nwait = -1\n",
         "day.toml:10: 'wait' must be between 0 and 3600, not -1"},
        {"lane 6", "\n[[waves]]\n\n[[waves.enemies]]\nprefab = \"soldier\"\nlane = 6\n",
         "day.toml:10: 'lane' must be between 1 and 5, not 6"},
        {"a lane range backwards", "\n[[waves]]\n\n[[waves.enemies]]\nprefab = \"soldier\"\nlane = 4\nlaneR = 2\n",
         "day.toml:11: 'laneR' must be 0 or at least 'lane' (4)"},
        {"a typo", "atack = 3\n" + Enemies(1), "day.toml:5: unknown key 'atack' in a day"},
        {"a typo in an enemy", Enemies(1, "wiat = 2\n"), "day.toml:11: unknown key 'wiat' in an enemy of a wave"},
        {"a wrong type", "dawnAtEnd = \"yes\"\n" + Enemies(1), "day.toml:5: 'dawnAtEnd' must be true or false"},
        {"night past 99", "firstNightWave = 100\n" + Enemies(1),
         "day.toml:5: 'firstNightWave' must be between 0 and 99, not 100"},
        {"not TOML", "[[waves\n", "day.toml:5: "},
        {"a stone egg off the field", "\n[[stoneEggs]]\ncolumn = 10\nlane = 2\n" + Enemies(1),
         "day.toml:7: 'column' must be between 1 and 9, not 10"},
        {"a stone egg without a lane", "\n[[stoneEggs]]\ncolumn = 4\n" + Enemies(1),
         "day.toml:6: 'lane' is missing"},
        {"two stone eggs on one square",
         "\n[[stoneEggs]]\ncolumn = 4\nlane = 1\n\n[[stoneEggs]]\ncolumn = 4\nlane = 1\n" + Enemies(1),
         "day.toml:11: two stone eggs on column 4, lane 1"},
        {"stone eggs not a list", "stoneEggs = 3\n" + Enemies(1),
         "day.toml:5: 'stoneEggs' must be a list of tables ([[stoneEggs]])"},
    };
    // The refusals are expected here, so the log is kept quiet.
    engine::Log::SetQuiet(true);
    for (const Case& c : cases) {
        DayDataLoader::Result r = Read(c.body);
        ASSERT_FALSE(r.Ok()) << c.what;
        bool found = false;
        // A message matches by its beginning, and it may be any of the errors, because one mistake
        // can lead to more. For the text that isn't TOML, only the file and line are compared, not
        // the parser's wording.
        for (const std::string& e : r.errors) found = found || e.rfind(c.message, 0) == 0;
        EXPECT_TRUE(found) << c.what << ": got " << r.errors.front();
    }
}

// These cases break the header itself, so they call Parse directly; Read would put a good header
// in front.
TEST(DayDataLoader, RefusesMissingAndMisorderedDayValues) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A correct wave follows each header, so missing waves can't be the error reported.
    std::string wave = Enemies(1);
    const Case cases[] = {
        {"successDialogue = \"x\"\nstartingMeat = 1\ndefenderButtons = []\n",
         "day.toml:1: 'waitBeforeFirstWave' is missing"},
        {"waitBeforeFirstWave = 1\nsuccessDialogue = \"\"\nstartingMeat = 1\ndefenderButtons = []\n",
         "day.toml:2: 'successDialogue' must name the success window's text"},
        {"waitBeforeFirstWave = 1\nsuccessDialogue = \"x\"\nstartingMeat = 1\ndefenderButtons = [\"Ruby\", "
         "\"Plant\"]\n",
         "day.toml:4: the buttons must be listed once each, in kind order"},
        {"waitBeforeFirstWave = 1\nsuccessDialogue = \"x\"\nstartingMeat = 1\ndefenderButtons = [\"Ruby\", "
         "\"Dragon\"]\n",
         "day.toml:4: 'Dragon' is not a dragon kind"},
    };
    for (const Case& c : cases) {
        DayDataLoader::Result r = DayDataLoader::Parse(std::string(c.text) + wave, "day.toml", 2, &KnownTemplate);
        ASSERT_FALSE(r.Ok()) << c.text;
        // Unlike the test above, this one wants the expected message to be the very first error.
        EXPECT_EQ(r.errors.front().rfind(c.message, 0), 0u) << r.errors.front();
    }
    // A file that can't be opened gives a single error with the path and no line number.
    DayDataLoader::Result missing = DayDataLoader::LoadFile("no/such/day.toml", 7, &KnownTemplate);
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors.front(), "no/such/day.toml: can't be read (is the file there?)");
}

TEST(DayDataLoader, EveryDayOfTheGameLoads) {
    engine::Log::SetQuiet(true);
    // Fills the days that Days::Get returns below, so it has to come first.
    std::vector<std::string> problems = GameData::LoadAll();
    // Each problem becomes its own failure and doesn't stop the test, so one run lists them all.
    for (const std::string& p : problems) ADD_FAILURE() << p;
    for (int day = 1; day <= GameData::kDays; ++day) {
        const DayData* d = Days::Get(day);
        // Stops at a day that didn't load, before the pointer is used.
        ASSERT_NE(d, nullptr) << "day " << day;
        EXPECT_FALSE(d->waves.empty()) << "day " << day;
        // The success text's key must carry the day's own number, which catches a file copied from
        // another day and left unchanged.
        EXPECT_EQ(d->successDialogue, "success.day" + std::to_string(day));
    }
    // The first days have the real waves of soldiers and heavy soldiers, on the first two buttons.
    for (int day = 1; day <= 3; ++day) {
        EXPECT_EQ(Days::Get(day)->defenderButtons, (std::vector<int>{0, 1}));
    }
    // Two days with different values show that each file's own setting arrives: the third wave on
    // day 3, and 0, the lowest value allowed, on day 12.
    EXPECT_EQ(Days::Get(3)->firstNightWave, 3);
    EXPECT_EQ(Days::Get(12)->firstNightWave, 0);
}

}  // namespace
}  // namespace kivalor
