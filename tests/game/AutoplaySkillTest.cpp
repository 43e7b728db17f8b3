// The built-in player's skill: at 1 it plays as it always did, lower it is slower, misses more meat
// and misplaces more eggs, and for one seed it makes the same choices every time.
#include <gtest/gtest.h>

#include <vector>

#include "field/AutoplaySkill.h"

namespace kivalor {
namespace {

struct Played {
    int extraFrames = 0;
    int dropsMissed = 0;
    int eggsPutOff = 0;
    int eggsMisplaced = 0;
    std::vector<engine::Vec2> laid;
};

constexpr int kTries = 2000;

// Every test leaves the player at full skill, as the other tests of the program play.
class AutoplaySkillTest : public ::testing::Test {
protected:
    void TearDown() override { AutoplaySkill::Set(1, 0); }
};

// What a player of this skill does with 2000 drops and 2000 eggs meant for square (5, 3).
Played Play(double skill, std::uint64_t seed, bool (*usable)(engine::Vec2) = nullptr) {
    AutoplaySkill::Set(skill, seed);
    Played p;
    p.extraFrames = AutoplaySkill::ExtraThinkFrames();
    for (int id = 1; id <= kTries; ++id) p.dropsMissed += AutoplaySkill::MissesDrop(static_cast<std::uint64_t>(id)) ? 1 : 0;
    for (int i = 0; i < kTries; ++i) {
        p.eggsPutOff += AutoplaySkill::PutsOffEgg() ? 1 : 0;
        const engine::Vec2 at = AutoplaySkill::Misplace({5, 3}, usable);
        p.eggsMisplaced += at == engine::Vec2{5, 3} ? 0 : 1;
        p.laid.push_back(at);
    }
    return p;
}

TEST_F(AutoplaySkillTest, LowerSkillIsSlowerAndMissesMore) {
    struct Case {
        double skill;
        int extraFrames;
        double missedShare;  // expected share of drops missed, eggs misplaced and put off, each
        double misplacedShare;
        double putOffShare;
    };
    const Case cases[] = {
        {1.0, 0, 0, 0, 0},          // today's player exactly
        {0.75, 13, 0.1875, 0.15, 0.075},
        {0.5, 26, 0.375, 0.3, 0.15},
        {0.25, 39, 0.5625, 0.45, 0.225},
        {0.0, AutoplaySkill::kSlowestExtraFrames, AutoplaySkill::kMostDropsMissed, AutoplaySkill::kMostEggsMisplaced,
         AutoplaySkill::kMostEggsPutOff},
    };
    Played before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        const Played p = Play(c.skill, 7);
        EXPECT_EQ(p.extraFrames, c.extraFrames);
        EXPECT_NEAR(p.dropsMissed / double(kTries), c.missedShare, 0.04);
        EXPECT_NEAR(p.eggsMisplaced / double(kTries), c.misplacedShare, 0.04);
        EXPECT_NEAR(p.eggsPutOff / double(kTries), c.putOffShare, 0.04);
        if (c.skill < 1) {  // monotonic: every step down is slower and misses more
            EXPECT_GT(p.extraFrames, before.extraFrames);
            EXPECT_GT(p.dropsMissed, before.dropsMissed);
            EXPECT_GT(p.eggsMisplaced, before.eggsMisplaced);
            EXPECT_GT(p.eggsPutOff, before.eggsPutOff);
        }
        before = p;
    }
}

TEST_F(AutoplaySkillTest, ADropMissedAtOneSkillIsMissedAtEveryLowerOne) {
    AutoplaySkill::Set(0.6, 3);
    std::vector<bool> missedHigher;
    for (int id = 1; id <= 500; ++id) missedHigher.push_back(AutoplaySkill::MissesDrop(static_cast<std::uint64_t>(id)));
    AutoplaySkill::Set(0.3, 3);
    for (int id = 1; id <= 500; ++id) {
        // Asked twice, the same answer: the drop is judged once.
        const bool missed = AutoplaySkill::MissesDrop(static_cast<std::uint64_t>(id));
        EXPECT_EQ(missed, AutoplaySkill::MissesDrop(static_cast<std::uint64_t>(id))) << id;
        if (missedHigher[static_cast<std::size_t>(id - 1)]) {
            EXPECT_TRUE(missed) << id;
        }
    }
}

TEST_F(AutoplaySkillTest, TheSameSeedMakesTheSameChoices) {
    const Played a = Play(0.4, 11);
    const Played b = Play(0.4, 11);
    const Played other = Play(0.4, 12);
    EXPECT_EQ(a.laid, b.laid);
    EXPECT_EQ(a.dropsMissed, b.dropsMissed);
    EXPECT_EQ(a.eggsPutOff, b.eggsPutOff);
    EXPECT_NE(a.laid, other.laid);
}

TEST_F(AutoplaySkillTest, AMisplacedEggLandsOnAUsableNeighbourInsideTheField) {
    // Only the square ahead and the one behind are free: every misplaced egg goes to one of them.
    const Played p = Play(0, 5, [](engine::Vec2 at) { return at.y == 3; });
    int ahead = 0;
    for (engine::Vec2 at : p.laid) {
        EXPECT_TRUE(at == engine::Vec2(5, 3) || at == engine::Vec2(6, 3) || at == engine::Vec2(4, 3)) << at.x << "," << at.y;
        ahead += at == engine::Vec2(6, 3) ? 1 : 0;
    }
    EXPECT_GT(ahead, 0);
    // In a corner, nothing off the field; with no usable neighbour, the square meant.
    AutoplaySkill::Set(0, 9);
    for (int i = 0; i < 200; ++i) {
        const engine::Vec2 at = AutoplaySkill::Misplace({9, 5}, nullptr);
        EXPECT_TRUE(at.x >= 1 && at.x <= 9 && at.y >= 1 && at.y <= 5) << at.x << "," << at.y;
        EXPECT_EQ(AutoplaySkill::Misplace({5, 3}, [](engine::Vec2) { return false; }), engine::Vec2(5, 3));
    }
}

}  // namespace
}  // namespace kivalor
