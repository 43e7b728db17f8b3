// The built-in player's crystals for a day's army: which pairings it aims at, crystal by crystal,
// for the armies the crystal days bring, and what it does when the bar lacks a kind it would want.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "field/Egg.h"
#include "progression/CrystalAutoplay.h"
#include "progression/CrystalManager.h"

namespace kivalor {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

// `n` enemies of template `id`, added to `army`.
std::vector<std::string> With(std::vector<std::string> army, const std::string& id, int n) {
    army.insert(army.end(), static_cast<size_t>(n), id);
    return army;
}

const std::vector<int> kAllKinds = {Egg::Plant, Egg::Ruby, Egg::Emerald, Egg::Crystal, Egg::Tornado, Egg::Topaz};
constexpr int kRed = CrystalManager::kRed;
constexpr int kBlue = CrystalManager::kBlue;
constexpr int kGreen = CrystalManager::kGreen;

TEST(CrystalAutoplayTest, ChoicesFollowTheDaysArmy) {
    const auto files = With(With({}, "soldier", 40), "knight", 25);  // 65 on foot
    struct Case {
        const char* what;
        std::vector<std::string> army;
        int crystals;
        Pairs wanted;
    };
    const Case cases[] = {
        {"no army: the Ruby's damage, then meat", {}, 2, {{Egg::Ruby, kRed}, {Egg::Plant, kBlue}}},
        {"a day of archers: the Tornado even before the Ruby", With({}, "archer", 20), 1, {{Egg::Tornado, kBlue}}},
        {"long files: the Crystal dragon's wall before meat", files, 2, {{Egg::Ruby, kRed}, {Egg::Crystal, kGreen}}},
        {"archers and chemists: a Tornado that blows twice as long",
         With(With(With({}, "soldier", 10), "archer", 11), "chemist", 4), 2, {{Egg::Ruby, kRed}, {Egg::Tornado, kBlue}}},
        {"a few of each: meat",
         With(With(With({}, "soldier", 20), "archer", 3), "wizard_red", 1), 2, {{Egg::Ruby, kRed}, {Egg::Plant, kBlue}}},
        {"six wizards: the Topaz's bolt into the lanes beside",
         With(With(With({}, "soldier", 20), "wizard_blue", 4), "wizard_green", 2), 2,
         {{Egg::Ruby, kRed}, {Egg::Topaz, kRed}}},
        {"everything together, three crystals",
         With(With(With(files, "archer", 12), "chemist", 4), "bard", 2), 3,
         {{Egg::Ruby, kRed}, {Egg::Tornado, kBlue}, {Egg::Crystal, kGreen}}},
        {"unknown templates weigh nothing", With({}, "boss", 5), 1, {{Egg::Ruby, kRed}}},
        {"no crystals, no choices", files, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CrystalAutoplay::Wanted(c.army, kAllKinds, c.crystals), c.wanted) << c.what;
    }
}

TEST(CrystalAutoplayTest, OnlyKindsOnTheBarAndEachKindOnce) {
    const auto army = With(With({}, "soldier", 66), "archer", 10);
    EXPECT_EQ(CrystalAutoplay::Wanted(army, kAllKinds, 2), (Pairs{{Egg::Ruby, kRed}, {Egg::Crystal, kGreen}}));
    // Without the Crystal dragon on the bar its place goes to the next pairings.
    EXPECT_EQ(CrystalAutoplay::Wanted(army, {Egg::Plant, Egg::Ruby, Egg::Tornado}, 3),
              (Pairs{{Egg::Ruby, kRed}, {Egg::Plant, kBlue}, {Egg::Tornado, kBlue}}));
    // More crystals than kinds to give them to: one each, no repeat.
    EXPECT_EQ(CrystalAutoplay::Wanted(army, {Egg::Ruby}, 3), (Pairs{{Egg::Ruby, kRed}}));
    EXPECT_TRUE(CrystalAutoplay::Wanted(army, {}, 3).empty());
}

}  // namespace
}  // namespace kivalor
