// The Topaz: the sneeze rhythm (with and without the blue crystal), the bolt's targets along its lane
// (and the lanes beside it with the red crystal), the jagged walk the bolt is drawn along, the
// headbutt, what each colour changes, and its two squares when it is placed and moved.
#include "DragonFixture.h"

#include <string>
#include <vector>

#include "combat/Enemy.h"
#include "dragons/Defender_Topaz.h"
#include "dragons/Lightning.h"
#include "engine/BoxCollider.h"
#include "engine/Collider.h"
#include "engine/LineRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "progression/CrystalManager.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class TopazTest : public DragonFixture<Defender_Topaz, Egg::Topaz, Egg::Crystal> {
protected:
    void SetUp() override {
        DragonFixture::SetUp();
        Defender_Topaz::headbuttDamage = Defender_Topaz::kHeadbuttDamage;
    }
    void TearDown() override {
        Defender_Topaz::lgtDamage = Defender_Topaz::kLightningDamage;
        DragonFixture::TearDown();
    }
    Defender_Topaz& Topaz(Vec3 at) { return Dragon(at); }
    std::vector<engine::LineRenderer*> BoltLines() const {
        std::vector<engine::LineRenderer*> out;
        for (engine::LineRenderer* line : All<engine::LineRenderer>()) {
            if (line->gameObject().CompareTag(Lightning::kLineTag)) out.push_back(line);
        }
        return out;
    }

    // Each sneeze in order: "p" or "B", and the seconds it waited since the Topaz was last busy
    // (its activation, or the end of the previous animation).
    struct Sneeze {
        char kind;
        double wait;
    };
    std::vector<Sneeze> WatchSneezes(Defender_Topaz& topaz, std::size_t count, double maxSeconds) {
        std::vector<Sneeze> out;
        double freeSince = engine::Time::GameTime();
        bool wasBusy = false;
        std::size_t seen = Events("sneeze").size();
        for (long f = 0; f < static_cast<long>(maxSeconds * 60) && out.size() < count; ++f) {
            engine.Step();
            const std::vector<std::string> sneezes = Events("sneeze");
            if (sneezes.size() > seen) {
                const bool big = sneezes.back().find("\"big\"") != std::string::npos;
                out.push_back({big ? 'B' : 'p', engine::Time::GameTime() - freeSince});
                seen = sneezes.size();
            }
            if (wasBusy && !topaz.isAttacking) freeSince = engine::Time::GameTime();
            wasBusy = topaz.isAttacking;
        }
        return out;
    }
};

TEST_F(TopazTest, ItSneezesOnAFixedRhythmEachWaitCountedAfterThePreviousAnimation) {
    struct Case {
        const char* what;
        int colour;      // -1 none, 1 blue
        int preSneezes;  // the template's count (blue overrides it)
        std::string kinds;
        std::vector<double> waits;
    };
    const Case cases[] = {
        {"two pre-sneezes", -1, 2, "ppBppB", {4, 1, 1, 4, 1, 1}},
        {"one pre-sneeze", -1, 1, "pBpB", {4, 1, 4, 1}},
        {"none", -1, 0, "BBB", {4, 4, 4}},
        {"blue: a big sneeze every 3 s and no pre-sneeze", CrystalManager::kBlue, 2, "BBB", {3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadCrystalDay(c.colour);
        engine::GameObject& o = Scene().Instantiate(Templates::Find("topaz")->prefab, Vec3{6, 2, -1});
        auto& topaz = *o.GetComponent<Defender_Topaz>();
        topaz.preSneezeCount = c.preSneezes;
        topaz.shortInterval = 1;
        topaz.longInterval = 4;
        ASSERT_TRUE(RunUntil([&] { return topaz.activated; }, 3));
        const std::vector<Sneeze> got = WatchSneezes(topaz, c.kinds.size(), 40);
        std::string kinds;
        for (const Sneeze& s : got) kinds += s.kind;
        EXPECT_EQ(kinds, c.kinds);
        for (std::size_t i = 0; i < got.size() && i < c.waits.size(); ++i)
            EXPECT_NEAR(got[i].wait, c.waits[i], 0.05) << "sneeze " << i;
        // The big sneeze goes on whether or not anyone is there: nothing was struck, nothing drawn.
        EXPECT_TRUE(Events("lightning").empty());
        EXPECT_TRUE(BoltLines().empty());
    }
}

TEST_F(TopazTest, TheBoltStrikesEveryEnemyAheadInItsLaneAndWithTheRedCrystalTheLanesBeside) {
    struct Case {
        const char* what;
        Vec3 soldier;
        bool plain;    // struck by a plain bolt
        bool chained;  // struck by a red crystal's
    };
    // The Topaz stands on (4, 3) and (3, 3); its mouth is a little right of x 4.
    const Case cases[] = {
        {"ahead in its lane", {7, 3, 0}, true, true}, {"far ahead, not yet on the field", {10.8f, 3, 0}, true, true},
        {"behind it", {2, 3, 0}, false, false},       {"on its own squares", {3.5f, 3, 0}, false, false},
        {"one lane up", {7, 4, 0}, false, true},      {"one lane down", {6, 2, 0}, false, true},
        {"two lanes up", {7, 5, 0}, false, false},    {"one lane down, behind it", {2, 2, 0}, false, false},
    };
    for (bool red : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (red ? ", red" : ""));
            LoadField({Egg::Plant, Egg::Topaz});
            Defender_Topaz& topaz = Topaz({4, 3, -1});
            if (red) topaz.ApplyCrystalUpgrade(CrystalManager::kRed);
            Enemy& soldier = StandingSoldier(c.soldier);
            RunSeconds(0.1);
            engine::Trace::ClearCaptured();
            topaz.AnimationAttackEvent_2();  // the release
            const bool struck = red ? c.chained : c.plain;
            EXPECT_FLOAT_EQ(Health(soldier), 100000 - (struck ? (red ? 200 : 300) : 0));
            EXPECT_EQ(Events("lightning").size(), struck ? 1u : 0u);
            EXPECT_EQ(CountSfx("lightningBolt"), struck ? 1u : 0u) << "no sound for a bolt with no target";
            EXPECT_EQ(BoltLines().size() >= 2, struck) << "two lines drawn, or none";
            EXPECT_EQ(soldier.transform().Find("topaz_shock") != nullptr, struck);
            EXPECT_FLOAT_EQ(topaz.sneezeTimer, topaz.longInterval) << "the rhythm starts again either way";
        }
    }
}

TEST_F(TopazTest, OneBoltStrikesAWholeLaneAtOnceAndFadesAway) {
    LoadField({Egg::Plant, Egg::Topaz});
    Defender_Topaz& topaz = Topaz({3, 1, -1});
    std::vector<Enemy*> soldiers;
    for (float x : {9.0f, 5.0f, 7.5f, 11.0f}) soldiers.push_back(&StandingSoldier({x, 1, 0}, 250));
    Enemy& other = StandingSoldier({6, 2, 0}, 250);
    RunSeconds(0.1);
    EXPECT_EQ(topaz.lightning->CastLightning(false), 4);
    for (Enemy* s : soldiers) EXPECT_LE(Health(*s), 0) << "all felled in the one frame";
    EXPECT_FLOAT_EQ(Health(other), 250);
    // Drawn through the targets from near to far (the second line a moment later, with its own
    // jags): the last point is the farthest.
    RunSeconds(Lightning::kRedrawSeconds + 0.02);
    std::vector<engine::LineRenderer*> lines = BoltLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0]->Positions(), lines[1]->Positions());
    for (engine::LineRenderer* line : lines) {
        const Vec3 last = line->GetPosition(line->PositionCount() - 1);
        EXPECT_EQ(last, (Vec3{11, 1, 0}));
    }
    RunSeconds(topaz.lightning->fadeTime + 0.2);
    EXPECT_TRUE(BoltLines().empty()) << "the bolt has faded and gone";
}

TEST_F(TopazTest, TheBoltsWalkPassesEveryTargetBranchesToNearOnesAndAlwaysEnds) {
    LoadField({Egg::Plant, Egg::Topaz});
    Defender_Topaz& topaz = Topaz({2, 3, -1});
    Lightning& bolt = *topaz.lightning;
    engine::GameObject& holder = Scene().CreateObject("Test Line");
    auto& line = holder.AddComponent<engine::LineRenderer>();
    struct Case {
        const char* what;
        std::vector<Vec2> targets;
        bool chain;
        float maxMidOffset;
        std::size_t branches;
    };
    const Vec2 from{2.4f, 3.3f};
    const Case cases[] = {
        {"three in a row", {{4, 3}, {6, 3}, {9, 3}}, false, 0.6f, 0},
        {"a near one is on the main line without chaining", {{3.2f, 3}, {8, 3}}, false, 0.6f, 0},
        {"with chaining a near one gets a branch of its own", {{3.2f, 3}, {8, 4}}, true, 0.6f, 1},
        {"with chaining, near ones all along the zigzag branch", {{3.3f, 3}, {7, 2}, {7.5f, 3}}, true, 0.6f, 2},
        {"jags that never converge still end", {{6, 3}}, false, 3.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bolt.maxMidOffset = c.maxMidOffset;
        const std::vector<Lightning::Branch> branches = bolt.Walk(line, from, c.targets, c.chain);
        EXPECT_EQ(branches.size(), c.branches);
        EXPECT_EQ(line.GetPosition(0), (Vec3{from, 0}));
        // Every target walked to is passed within a step; the last is touched exactly.
        for (Vec2 target : c.targets) {
            bool branched = false;
            for (const auto& b : branches) branched = branched || b.to == target;
            if (branched) continue;
            float nearest = 1e9f;
            for (Vec3 p : line.Positions()) nearest = std::min(nearest, Vec2::Distance(p.XY(), target));
            EXPECT_LE(nearest, bolt.segmentSize + 1e-4f);
        }
        for (std::size_t i = 1; i < line.PositionCount(); ++i) {
            EXPECT_LE(Vec2::Distance(line.GetPosition(i - 1).XY(), line.GetPosition(i).XY()), bolt.segmentSize + 0.2f)
                << "no long straight jumps";
        }
    }
    // A target within a step of the start: no walked point, but the target itself is written.
    bolt.maxMidOffset = 0.6f;
    bolt.Walk(line, from, {from + Vec2{0.1f, 0}}, false);
    EXPECT_EQ(line.PositionCount(), 2u);
    EXPECT_EQ(line.GetPosition(1), (Vec3{from + Vec2{0.1f, 0}, 0}));
}

TEST_F(TopazTest, ASoldierThatWalksIntoItIsHeadbuttedAndTheSneezeClockWaits) {
    LoadField({Egg::Plant, Egg::Topaz});
    Defender_Topaz& topaz = Topaz({5, 2, -1});
    topaz.longInterval = 100;  // no sneeze in the way
    topaz.sneezeTimer = 100;
    engine::GameObject& o = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{7.5f, 2, 0});
    Enemy& soldier = *o.GetComponent<Enemy>();
    o.GetComponent<HealthControl>()->maxHealth = 100000;
    o.GetComponent<HealthControl>()->currentHealth = 100000;
    ASSERT_TRUE(RunUntil([] { return !Events("headbutt").empty(); }, 10));
    EXPECT_FLOAT_EQ(Health(soldier), 100000 - Defender_Topaz::kHeadbuttDamage);
    EXPECT_EQ(CountSfx("topazHeadbutt"), 1u);
    EXPECT_TRUE(topaz.isAttacking);
    const float timer = topaz.sneezeTimer;
    RunSeconds(2);
    EXPECT_FLOAT_EQ(topaz.sneezeTimer, timer) << "the clock is paused while it headbutts";
    RunSeconds(5);
    const std::size_t blows = Events("headbutt").size();
    EXPECT_GE(blows, 2u);
    EXPECT_LE(blows, 3u) << "one headbutt each 3 s";
}

TEST_F(TopazTest, AHeadbuttOnlyStartsWhenIdleAndHurtsNobodyWithoutHealthOrGone) {
    LoadField({Egg::Plant, Egg::Topaz});
    Defender_Topaz& topaz = Topaz({5, 4, -1});
    Enemy& soldier = StandingSoldier({9, 1, 0}, 1000);
    engine::GameObject& stranger = Scene().CreateObject("Stranger");
    stranger.SetTag("MagicShield");
    auto& strangerCollider = stranger.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
    RunSeconds(0.1);
    topaz.OnTriggerStay(strangerCollider);
    EXPECT_FALSE(topaz.isAttacking) << "only a collider tagged exactly Enemy";
    // A sneeze under way blocks it.
    topaz.isAttacking = true;
    topaz.OnTriggerStay(*soldier.GetComponent<engine::Collider>());
    EXPECT_FALSE(topaz.headbuttTarget);
    topaz.isAttacking = false;
    topaz.OnTriggerStay(*soldier.GetComponent<engine::Collider>());
    EXPECT_TRUE(topaz.isAttacking);
    EXPECT_EQ(topaz.headbuttTarget.Get(), soldier.GetComponent<HealthControl>());
    Scene().Destroy(soldier.gameObject());
    RunSeconds(0.1);
    topaz.HeadbuttAnimationCallDamage();
    EXPECT_EQ(CountSfx("topazHeadbutt"), 1u) << "the blow is heard all the same";
    ASSERT_EQ(Events("headbutt").size(), 1u);
    EXPECT_NE(Events("headbutt")[0].find("\"damage\":0"), std::string::npos);
}

TEST_F(TopazTest, EachColourChangesItsBoltItsRhythmOrItsHealth) {
    struct Case {
        int colour;
        float boltDamage;
        int preSneezes;
        float longInterval;
        float healthTimes;
    };
    const float health = DefenderTuning::Current().Of(Egg::Topaz).health;
    const Case cases[] = {
        {-1, 300, 2, 4, 1},
        {CrystalManager::kRed, 200, 2, 4, 1},
        {CrystalManager::kBlue, 300, 0, 3, 1},
        {CrystalManager::kGreen, 300, 2, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        LoadCrystalDay(c.colour);
        Defender_Topaz& topaz = Topaz({7, 5, -1});
        EXPECT_EQ(Defender_Topaz::crystalUpgd, c.colour);
        EXPECT_FLOAT_EQ(Defender_Topaz::lgtDamage, c.boltDamage);
        EXPECT_EQ(topaz.preSneezeCount, c.preSneezes);
        EXPECT_FLOAT_EQ(topaz.longInterval, c.longInterval);
        HealthControl& h = *topaz.GetComponent<HealthControl>();
        EXPECT_FLOAT_EQ(h.GetMax(), c.healthTimes * health);
        EXPECT_FLOAT_EQ(h.GetCurrent(), h.GetMax());
        h.TakeDamage(10);
        EXPECT_EQ(topaz.greenCrystalHit->IsPlaying(), c.colour == CrystalManager::kGreen);
    }
    // A second Topaz starts from the plain bolt, and takes the day's colour again.
    LoadCrystalDay(CrystalManager::kRed);
    Topaz({7, 5, -1});
    Topaz({7, 1, -1});
    EXPECT_FLOAT_EQ(Defender_Topaz::lgtDamage, 200);
}

// Its two squares: it is placed on the square under the pointer and covers the one to its left;
// on the first column that one is off the field. Moved, its own squares never block it.
TEST_F(TopazTest, ItTakesTwoSquaresWhereverItIsPlacedOrMoved) {
    struct Case {
        const char* what;
        Vec2 pointer;
        bool usable;
    };
    const Case cases[] = {
        {"the second column", {2, 3}, true},
        {"the first column: its left square would be off the field", {1, 3}, false},
        {"the last column", {9, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField({Egg::Plant, Egg::Topaz}, 1000);
        PressButton(Egg::Topaz);
        MoveTo(c.pointer, 2);
        EXPECT_EQ(MarkerAt({c.pointer, -1}) != nullptr, c.usable);
        engine::GameObject* red = GridController::invalidPlaceMarker.Get();
        EXPECT_EQ(red != nullptr && !red->IsDestroyed(), !c.usable);
        Click(c.pointer);
        EXPECT_EQ(GridController::IsReserved({c.pointer, FieldGeometry::kLargeReservationZ}), c.usable);
    }

    // Moved one square right it overlaps its own left square: allowed, and the destination's two
    // squares are marked taken (centred on them) for as long as it runs.
    LoadField({Egg::Plant, Egg::Topaz}, 1000);
    Defender_Topaz& topaz = Topaz({4, 2, -1});
    RunSeconds(0.1);
    topaz.isAttacking = true;  // in the middle of a sneeze
    Drag({4, 2}, {5, 2});
    ASSERT_TRUE(topaz.isMoving);
    EXPECT_FALSE(topaz.isAttacking) << "a move cancels the sneeze";
    engine::GameObject* marker = topaz.destinationRedMarker.Get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().Position(), (Vec3{5, 2, -1}));
    EXPECT_TRUE(marker->GetComponent<engine::Collider>()->Enabled()) << "it keeps the squares taken";
    ASSERT_TRUE(RunUntil([&] { return !topaz.isMoving; }, 3));
    EXPECT_EQ(topaz.transform().Position(), (Vec3{5, 2, -1}));
    RunSeconds(0.2);
    EXPECT_EQ(topaz.destinationRedMarker.Get(), nullptr);
    EXPECT_TRUE(topaz.mySquareCollider->Enabled()) << "its own collider works again";
    // To the first column it may not go; it stays.
    Drag({5, 2}, {1, 2});
    EXPECT_FALSE(topaz.isMoving);
    EXPECT_EQ(topaz.transform().Position(), (Vec3{5, 2, -1}));
}

}  // namespace
}  // namespace kivalor::testing
