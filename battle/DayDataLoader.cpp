/*
 * Turns a day's TOML text into DayData, gathering problems in one error list instead of stopping
 * at the first. LoadFile reads the file and hands its text to Parse, which reads the day's own
 * keys and calls ReadWave and ReadStoneEgg for the nested tables; ReadWave in turn calls
 * ReadEnemy. Each reader wraps its table in a DataTable that shares the same error list, and
 * finishes by rejecting unknown keys. A day can come back partly filled, so the errors must be
 * checked before it is used.
 */
#include "battle/DayDataLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/DataTable.h"

namespace kivalor {

namespace {

constexpr double kMaxSeconds = 3600;
constexpr int kMaxWaves = 200;
constexpr int kMaxMeat = 100000;

// The index is the enemy's place in its own wave, counted from 0, while firstOfDay is true only
// for the first enemy of the first wave.
void ReadEnemy(const toml::table& t, DayDataLoader::Result& r, const std::string& src, int index, bool firstOfDay,
               const DayDataLoader::TemplateExists& templateExists, EnemySpawnInfo& e) {
    engine::DataTable keys(t, src, r.errors);
    // The template name is checked against the game only when a templateExists function was given;
    // without one, any name that isn't empty passes.
    if (keys.Text("prefab", e.prefab, true)) {
        if (e.prefab.empty())
            keys.FailKey("prefab", "'prefab' must name an enemy template");
        else if (templateExists && !templateExists(e.prefab))
            keys.FailKey("prefab", "there is no enemy template '" + e.prefab + "'");
    }
    keys.Number("wait", e.wait, 0, kMaxSeconds);
    keys.Flag("sameLaneAsPrevious", e.sameLaneAsPrevious);
    keys.Flag("repeatOtherLane", e.repeatOtherLane);
    // Remembers whether the key was read, so that a bad reference below is reported at
    // repeatLaneFrom when it was given and otherwise at repeatOtherLane.
    bool hasFrom = keys.Integer("repeatLaneFrom", e.repeatLaneFrom, 0, EnemyWaveInfo::kMaxEnemies - 1);
    keys.Integer("lane", e.lane, 1, 5);
    // Needs the lane read just before. With lane 3, a laneR of 0, 3, 4 or 5 passes and 2 is an
    // error.
    if (keys.Integer("laneR", e.laneR, 0, 5) && e.laneR != 0 && e.laneR < e.lane)
        keys.FailKey("laneR", "'laneR' must be 0 or at least 'lane' (" + std::to_string(e.lane) + ")");
    // An enemy can only refer back: the one at index 2 may name 0 or 1, but not itself or a later
    // one.
    if (e.repeatOtherLane && e.repeatLaneFrom >= index) {
        keys.FailKey(hasFrom ? "repeatLaneFrom" : "repeatOtherLane",
                     "'repeatLaneFrom' must name an earlier enemy of this wave (0 to " + std::to_string(index - 1) +
                         "), not " + std::to_string(e.repeatLaneFrom));
    }
    // Only the day's very first enemy is refused here; the first enemy of a later wave may still
    // ask for the previous enemy's lane.
    if (firstOfDay && e.sameLaneAsPrevious && !e.repeatOtherLane)
        keys.FailKey("sameLaneAsPrevious", "the day's first enemy has no previous enemy to follow");
    keys.RejectUnknown("an enemy of a wave");
}

void ReadWave(const toml::table& t, DayDataLoader::Result& r, const std::string& src, bool firstWave,
              const DayDataLoader::TemplateExists& templateExists, EnemyWaveInfo& w) {
    engine::DataTable keys(t, src, r.errors);
    keys.Text("name", w.name);
    keys.Number("waitBeforeStart", w.waitBeforeStart, 0, kMaxSeconds);
    if (const toml::array* enemies = keys.Tables("enemies", true)) {
        // Too many enemies is an error but they are all still read, so mistakes inside them show
        // up in the same run.
        if (enemies->size() > static_cast<std::size_t>(EnemyWaveInfo::kMaxEnemies)) {
            keys.FailKey("enemies", "a wave holds at most " + std::to_string(EnemyWaveInfo::kMaxEnemies) +
                                        " enemies, not " + std::to_string(enemies->size()));
        }
        int index = 0;
        for (const toml::node& node : *enemies) {
            EnemySpawnInfo e;
            // Relies on Tables returning an array of nothing but tables, because as_table gives
            // null for any other node.
            ReadEnemy(*node.as_table(), r, src, index, firstWave && index == 0, templateExists, e);
            w.enemies.push_back(std::move(e));
            ++index;
        }
    }
    keys.RejectUnknown("a wave");
}

void ReadStoneEgg(const toml::table& t, DayDataLoader::Result& r, const std::string& src) {
    engine::DataTable keys(t, src, r.errors);
    DayData::Square at;
    bool good = keys.Integer("column", at.column, 1, 9, true);
    // The call stands before "&& good" so that the lane is read even when the column was bad, and
    // both mistakes are reported together.
    good = keys.Integer("lane", at.lane, 1, 5, true) && good;
    keys.RejectUnknown("a stone egg");
    // A square with a bad column or lane is dropped before the duplicate test, which would
    // otherwise compare half-read values.
    if (!good) return;
    std::vector<DayData::Square>& eggs = r.day.stoneEggs;
    if (std::find(eggs.begin(), eggs.end(), at) != eggs.end()) {
        keys.FailKey("column", "two stone eggs on column " + std::to_string(at.column) + ", lane " +
                                   std::to_string(at.lane));
        return;
    }
    eggs.push_back(at);
}

}  // namespace

// A name's position is its kind number, 0 for Plant to 5 for Topaz, so reordering this list would
// change what the day files' buttons mean.
const std::vector<std::string>& DayDataLoader::KindNames() {
    static const std::vector<std::string> names = {"Plant", "Ruby", "Emerald", "Crystal", "Tornado", "Topaz"};
    return names;
}

// Returns early only when the text isn't valid TOML; the result then holds just the day number,
// the source and the errors.
DayDataLoader::Result DayDataLoader::Parse(std::string_view text, const std::string& sourceName, int dayNumber,
                                           const TemplateExists& templateExists) {
    Result r;
    r.day.day = dayNumber;
    r.day.source = sourceName;
    std::optional<toml::table> parsed = engine::DataTable::Parse(text, sourceName, r.errors);
    if (!parsed) return r;
    const toml::table& root = *parsed;
    engine::DataTable keys(root, sourceName, r.errors);
    DayData& d = r.day;
    keys.Number("waitBeforeFirstWave", d.waitBeforeFirstWave, 0, kMaxSeconds, true);
    keys.Integer("firstNightWave", d.firstNightWave, 0, DayData::kNoNight);
    keys.Flag("dawnAtEnd", d.dawnAtEnd);
    if (keys.Text("successDialogue", d.successDialogue, true) && d.successDialogue.empty())
        keys.FailKey("successDialogue", "'successDialogue' must name the success window's text");
    d.successDialogueLine = keys.LineOf("successDialogue");
    keys.Integer("startingMeat", d.startingMeat, 0, kMaxMeat, true);
    std::vector<std::string> buttons;
    if (keys.Texts("defenderButtons", buttons, true)) {
        const auto& names = KindNames();
        for (const std::string& b : buttons) {
            auto it = std::find(names.begin(), names.end(), b);
            if (it == names.end()) {
                keys.FailKey("defenderButtons", "'" + b +
                                                    "' is not a dragon kind (Plant, Ruby, Emerald, Crystal, "
                                                    "Tornado or Topaz)");
                continue;
            }
            int kind = static_cast<int>(it - names.begin());
            // Comparing with the last button alone catches both wrong order and repeats. Ruby then
            // Emerald gives 1, 2 and passes; Emerald then Ruby gives 2, 1 and fails, as does Ruby
            // twice.
            if (!d.defenderButtons.empty() && kind <= d.defenderButtons.back())
                keys.FailKey("defenderButtons",
                             "the buttons must be listed once each, in kind order (Plant, Ruby, "
                             "Emerald, Crystal, Tornado, Topaz)");
            d.defenderButtons.push_back(kind);
        }
    }
    if (const toml::array* waves = keys.Tables("waves", true)) {
        if (waves->size() > static_cast<std::size_t>(kMaxWaves))
            keys.FailKey("waves", "a day holds at most " + std::to_string(kMaxWaves) + " waves");
        for (const toml::node& node : *waves) {
            EnemyWaveInfo w;
            // The wave is added only after it is read, so the list is empty just for the first
            // one, which marks it as the day's first wave.
            ReadWave(*node.as_table(), r, sourceName, d.waves.empty(), templateExists, w);
            d.waves.push_back(std::move(w));
        }
    }
    if (const toml::array* eggs = keys.Tables("stoneEggs")) {
        for (const toml::node& node : *eggs) ReadStoneEgg(*node.as_table(), r, sourceName);
    }
    keys.RejectUnknown("a day");
    return r;
}

DayDataLoader::Result DayDataLoader::LoadFile(const std::string& path, int dayNumber,
                                              const TemplateExists& templateExists) {
    // Binary mode hands the parser the file's bytes unchanged, with no line-ending translation.
    std::ifstream in(path, std::ios::binary);
    // An unreadable file comes back in the same form as a parse error, so callers have one list to
    // check.
    if (!in) {
        Result r;
        r.day.day = dayNumber;
        r.day.source = path;
        r.errors.push_back(path + ": can't be read (is the file there?)");
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, dayNumber, templateExists);
}

}  // namespace kivalor
