// The crystals of the day and their stored code: how many a day owns, the six digits written and
// read back for every count, kind and colour, the repairs a load makes (a repeated kind, missing
// pairs, a code never set or malformed), and the map kept between loads of the same day.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/MemoryPrefsStorage.h"
#include "engine/Prefs.h"
#include "engine/Trace.h"
#include "field/Egg.h"
#include "progression/CrystalManager.h"
#include "progression/GameSettings.h"

namespace kivalor {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Each case seeds an in-memory store, loads the settings from it, asks for a day's crystals and
// compares the resulting list with expected pairs of kind and colour. The stored number is read as
// three such pairs of digits, so 114200 is 11, 42, 00: kind 1 in colour 1, kind 4 in colour 2,
// kind 0 in colour 0. Settings and crystals are static and outlive a test, so Fresh must run
// before each scenario and the crystals are reset again at the end.
class CrystalManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        Fresh({});
    }
    void TearDown() override { CrystalManager::Reset(); }
    // The order matters: the store has to be in place before Load reads it, and the crystal map is
    // dropped last so that the next request builds it from the new settings. The raw pointer is
    // taken before ownership passes to Prefs, and is renewed with each new store.
    void Fresh(engine::MemoryPrefsStorage::Values stored) {
        auto owned = std::make_unique<engine::MemoryPrefsStorage>(std::move(stored));
        disk = owned.get();
        engine::Prefs::SetStorage(std::move(owned));
        GameSettings::ResetToInitialValues();
        GameSettings::Load();
        CrystalManager::Reset();
    }
    static Pairs Loaded() {
        Pairs out;
        for (const auto& c : CrystalManager::crystals)
            out.emplace_back(c.assignedDefender, CrystalManager::ColourIndex(c.color));
        return out;
    }
    engine::MemoryPrefsStorage* disk = nullptr;
};

TEST_F(CrystalManagerTest, EveryCountKindAndColourIsStoredAndReadBack) {
    // The count goes up on days 19, 23 and 27; day 18 is the last without a crystal.
    const int days[] = {18, 19, 23, 27};  // 0 to 3 crystals
    for (int count = 0; count <= 3; ++count) {
        EXPECT_EQ(CrystalManager::CrystalCount(days[count]), count);
        if (count == 0) continue;
        for (int kind = 0; kind < Egg::kKindCount; ++kind) {
            for (int colour = 0; colour < 3; ++colour) {
                // The earlier crystals on the lowest kinds other than this one, in other colours.
                Pairs pairs;
                // For three crystals with kind 4 in colour 0 last, this gives (0, 1) and (1, 2)
                // before (4, 0). Their digits are 01 12 40, stored as the integer 11240, so a
                // leading kind 0 must survive the lost zero.
                for (int k = 0; static_cast<int>(pairs.size()) < count - 1; ++k) {
                    if (k != kind) pairs.emplace_back(k, (colour + 1 + k) % 3);
                }
                pairs.emplace_back(kind, colour);
                SCOPED_TRACE(std::to_string(count) + " crystals, the last kind " + std::to_string(kind) + " colour " +
                             std::to_string(colour));
                CrystalManager::Reset();
                // Loading first gives the list as many entries as the day owns; the loop below
                // overwrites them by index and would run past the end without it.
                CrystalManager::LoadCrystalConfig(days[count]);
                for (size_t i = 0; i < pairs.size(); ++i) {
                    CrystalManager::crystals[i].assignedDefender = pairs[i].first;
                    CrystalManager::crystals[i].color = CrystalManager::colors[static_cast<size_t>(pairs[i].second)];
                }
                CrystalManager::SaveCrystalConfig();
                EXPECT_EQ(GameSettings::CrystalConfig(), CrystalManager::Encode(pairs));
                CrystalManager::Reset();  // another process: only the stored code is left
                CrystalManager::LoadCrystalConfig(days[count]);
                EXPECT_EQ(Loaded(), pairs);
                EXPECT_EQ(CrystalManager::ColourOf(kind), colour);
            }
        }
    }
}

TEST_F(CrystalManagerTest, StoredCodesReadAsTheDayOwnsThem) {
    struct Case {
        const char* what;
        int stored;
        int day;
        Pairs crystals;
        // A load repairs the map but leaves a valid stored code as it was, so this equals stored
        // except where nothing was set.
        int storedAfter;
    };
    // In 111210 the pairs are 11, 12, 10. The second kind 1 moves to 0, the lowest free kind, and
    // the third to 2, each keeping its colour. In 110000 the second pair is a valid kind 0, so
    // only the third moves, again to 2.
    const Case cases[] = {
        {"the worked example", 114200, 27, {{1, 1}, {4, 2}, {0, 0}}, 114200},
        {"one Topaz green", 520000, 19, {{5, 2}}, 520000},
        {"never set: the default", -1, 19, {{1, 0}}, 102030},
        {"never set, three crystals", -1, 27, {{1, 0}, {2, 0}, {3, 0}}, 102030},
        {"saved with one crystal, read with three", 110000, 27, {{1, 1}, {0, 0}, {2, 0}}, 110000},
        {"a repeated kind moves to the lowest free one", 111210, 27, {{1, 1}, {0, 2}, {2, 0}}, 111210},
        {"before day 19 there is none", 114200, 18, {}, 114200},
        {"more pairs stored than owned", 114200, 23, {{1, 1}, {4, 2}}, 114200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A negative value here means that the key is absent, not that a negative number is
        // stored.
        Fresh(c.stored < 0 ? engine::MemoryPrefsStorage::Values{}
                           : engine::MemoryPrefsStorage::Values{{"crystalConfig", c.stored}});
        CrystalManager::LoadCrystalConfig(c.day);
        EXPECT_EQ(Loaded(), c.crystals);
        EXPECT_EQ(GameSettings::CrystalConfig(), c.storedAfter);
    }
}

TEST_F(CrystalManagerTest, AMalformedStoredCodeReadsAsTheDefaultIsNotedAndTheRestIsKept) {
    // Kinds run from 0 to 5, so 109030 fails on its second pair (kind 9) and 602030 on its first
    // (kind 6). 1020301 has seven digits and -5 is negative.
    for (int stored : {109030, 602030, 1020301, -5}) {
        SCOPED_TRACE(stored);
        std::vector<std::string> warnings;
        // Listening starts before Fresh because the warning comes while the settings load. It ends
        // before the assertions, so an early return can't leave a listener that refers to a dead
        // local.
        const int listener = engine::Log::AddListener([&](engine::LogKind kind, std::string_view m, std::string_view) {
            if (kind == engine::LogKind::Warning) warnings.emplace_back(m);
        });
        Fresh({{"crystalConfig", stored}, {"levelDone", 22}, {"notebookIndex", 12}});
        engine::Log::RemoveListener(listener);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("crystalConfig"), std::string::npos) << warnings[0];
        CrystalManager::LoadCrystalConfig(23);
        EXPECT_EQ(Loaded(), (Pairs{{1, 0}, {2, 0}}));
        EXPECT_EQ(GameSettings::CrystalConfig(), CrystalManager::kDefaultConfig);
        EXPECT_EQ(GameSettings::LevelDone(), 22);
        EXPECT_EQ(GameSettings::NotebookIndex(), 12);
    }
}

TEST_F(CrystalManagerTest, TheMapIsKeptOnTheSameDayAndReadAgainOnADayWithMoreCrystals) {
    Fresh({{"crystalConfig", 114200}});
    CrystalManager::LoadCrystalConfig(23);
    GameSettings::SetCrystalConfig(520000);  // changed behind its back
    // Day 24 owns two crystals like day 23, so the changed setting must not show yet.
    CrystalManager::LoadCrystalConfig(24);
    EXPECT_EQ(Loaded(), (Pairs{{1, 1}, {4, 2}})) << "the same number of crystals: the map is reused";
    // The code 520000 is 52, 00, 00: the repeated kind 0 moves to 1, the lowest kind still free.
    CrystalManager::LoadCrystalConfig(27);
    EXPECT_EQ(Loaded(), (Pairs{{5, 2}, {0, 0}, {1, 0}})) << "a third crystal: the stored code is read again";
}

}  // namespace
}  // namespace kivalor
