// The chemist: the square she picks, the throw her bounded search finds (or gives up on), her bomb
// coming down on that square, the burning ground it leaves (whom it burns, how much, how long), what
// spoils her throw, and her run off the field.
#include "FieldFixture.h"

#include <cmath>
#include <cstdlib>
#include <set>

#include "enemies/BurningGround.h"
#include "enemies/ChemistThrow.h"
#include "enemies/Enemy_Bomb.h"
#include "enemies/Enemy_Chemist.h"
#include "engine/Physics.h"
#include "field/Defender.h"
#include "field/MeatDrop.h"

namespace kivalor::testing {
namespace {

using engine::Vec3;

// The fixture puts a chemist on the field, or a bomb already burst on a chosen square. The tests
// then run the game on with RunUntil and RunSeconds and compare the objects' own fields with the
// trace events they reported. Gravity and the random generator are shared by the whole program, so
// a test that changes one affects whatever runs after it in the same process.
class ChemistTest : public FieldFixture {
protected:
    void TearDown() override {
        // Gravity is global, so the test that sets it to zero would otherwise leave the next one
        // without falling bombs.
        engine::Physics::SetGravity({0, -9.81f});
        FieldFixture::TearDown();
    }
    // A chemist standing at x on a lane, too tough to fall while a test runs.
    Enemy_Chemist& Chemist(float x, int lane) {
        const TemplateInfo* info = Templates::Find("chemist");
        EXPECT_NE(info, nullptr);
        // A lane's number is its y coordinate, so lane 3 stands at y = 3.
        engine::GameObject& o = Scene().Instantiate(info->prefab, Vec3{x, static_cast<float>(lane), 0});
        auto& health = *o.GetComponent<HealthControl>();
        health.maxHealth = health.currentHealth = 1e6f;
        return *o.GetComponent<Enemy_Chemist>();
    }
    // A bomb of the chemist's template lying burst on a square.
    BurningGround& BurstAt(Vec3 square) {
        const TemplateInfo* info = Templates::Find("chemist");
        // This chemist is made only to read the bomb prefab she carries. She stands far to the
        // right at x = 20 and is destroyed once the bomb has been copied from it.
        auto& chemist = *Scene().Instantiate(info->prefab, Vec3{20, 1, 0}).GetComponent<Enemy_Chemist>();
        engine::GameObject& bomb = Scene().Instantiate(chemist.arrowPrefab, square + Vec3{0, 0.05f, 0}, 0);
        Scene().Destroy(chemist.gameObject());
        auto& b = *bomb.GetComponent<Enemy_Bomb>();
        b.SetTarget({square.x, square.y}, "test");
        // The bomb starts 0.05 above the square and is pushed downwards, so it bursts almost at
        // once and the caller gets a fire that has only just been lit.
        b.body.Get()->SetVelocity({0, -1});
        EXPECT_TRUE(RunUntil([&] { return b.hit; }, 0.5));
        return *b.fire.Get();
    }
    static float Number(const std::string& line, const char* key) {
        const std::string quoted = std::string("\"") + key + "\":";
        const std::size_t at = line.find(quoted);
        // strtof stops at the first character that is not part of a number, so in {"x":3,"y":2}
        // the key x gives 3. A missing key gives NAN, which equals nothing, so a comparison with
        // it fails instead of passing on a made-up zero.
        return at == std::string::npos ? NAN : std::strtof(line.c_str() + at + quoted.size(), nullptr);
    }
};

TEST_F(ChemistTest, SheDrawsEverySquareOfTheFieldsLeftHalfWhoeverStandsThere) {
    std::set<std::pair<int, int>> seen;
    // If the 25 squares are equally likely, the chance that 2000 draws miss a given one is 0.96 to
    // the power 2000, so a missing square means the range is wrong and not bad luck.
    for (int i = 0; i < 2000; ++i) {
        const engine::Vec2 t = Enemy_Chemist::GetTarget();
        ASSERT_TRUE(t.x >= 1 && t.x <= 5 && t.y >= 1 && t.y <= 5) << t.x << ", " << t.y;
        // getX and getY are static and hold the latest draw, so they have to be read before the
        // next call to GetTarget.
        EXPECT_EQ(Enemy_Chemist::getX, static_cast<int>(t.x));
        EXPECT_EQ(Enemy_Chemist::getY, static_cast<int>(t.y));
        seen.insert({Enemy_Chemist::getX, Enemy_Chemist::getY});
    }
    EXPECT_EQ(seen.size(), 25u);
}

TEST_F(ChemistTest, HerSearchSettlesOnEverySquareFromEveryLaneWithinItsBound) {
    // The search takes gravity as a positive strength, while the physics engine holds it as a
    // negative y.
    const float g = 9.81f;
    // These loops cover 125 throws. The height runs from 1 + 0.55 - 5 = -3.45, a target above her
    // hand, to 5 + 0.55 - 1 = 4.55, and the distance from 4.85 to 8.85.
    for (int lane = 1; lane <= 5; ++lane) {
        for (int x = 1; x <= 5; ++x) {
            for (int y = 1; y <= 5; ++y) {
                SCOPED_TRACE("lane " + std::to_string(lane) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
                // Her hand, stopped at the field's edge.
                ChemistThrow search(static_cast<float>(lane) + 0.55f - static_cast<float>(y), 9.85f - static_cast<float>(x), g);
                search.Run();
                EXPECT_TRUE(search.found);
                // The error is signed, since a throw can fall short or go too far, so its size is
                // what must be within the tolerance.
                EXPECT_LE(std::fabs(search.error), ChemistThrow::kTolerance);
                EXPECT_LE(search.tries, ChemistThrow::kMaxTries);
                EXPECT_GT(search.velX, 0);
                EXPECT_GT(search.timeOfFlight, 0);
            }
        }
    }
    // The angle: 45 degrees over a lower target, the height's square more over a higher one, and
    // 200 / d² more the nearer it is.
    EXPECT_FLOAT_EQ(ChemistThrow::Angle(1, 5), 45 + 8);
    // With no height difference only the distance counts: 200 / 10² = 2, which gives 47 degrees.
    EXPECT_FLOAT_EQ(ChemistThrow::Angle(0, 10), 45 + 2);
    // A negative height means the target is above her hand: (-2)² = 4 and 200 / 10² = 2 give 51.
    // In the first check the height of 1 is positive and adds nothing.
    EXPECT_FLOAT_EQ(ChemistThrow::Angle(-2, 10), 45 + 4 + 2);
}

TEST_F(ChemistTest, AThrowThatCannotBeFoundIsGivenUpAfterABoundedSearch) {
    struct Case {
        const char* what;
        float height, distance, g;
    };
    const Case cases[] = {
        {"no gravity: the bomb would never come down", 0.5f, 6, 0},
        {"gravity so weak that every correction overshoots", 0.5f, 8, 0.1f},
        {"a target behind her hand", 0.5f, -1, 9.81f},
        {"a target under her hand", 0.5f, 0, 9.81f},
        {"numbers that are not numbers", NAN, 6, 9.81f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChemistThrow search(c.height, c.distance, c.g);
        // Run has to come back by its own limits here. NAN makes every ordered comparison false,
        // so a loop that ended only on a small enough error would never end.
        search.Run();
        EXPECT_FALSE(search.found);
        // Giving up has its own flag, so a search that is merely unfinished, with neither flag
        // set, would fail here.
        EXPECT_TRUE(search.gaveUp);
        EXPECT_LE(search.tries, ChemistThrow::kMaxTries);
        EXPECT_LE(search.raises, ChemistThrow::kMaxRaises + 1);
    }
}

TEST_F(ChemistTest, HerBombComesDownOnTheSquareSheChoseAndSheRunsOffTheField) {
    for (int seed = 1; seed <= 10; ++seed) {
        // Seeds 1 to 10 give lanes 2, 3, 4, 5, 1 and then the same again, so each lane is tried
        // twice.
        const int lane = 1 + (seed % 5);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", lane " + std::to_string(lane));
        LoadField();
        // Seeding comes after LoadField, so whatever random numbers loading uses cannot shift the
        // draws that follow.
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        Enemy_Chemist& chemist = Chemist(10.5f, lane);
        // This has to be an ASSERT, because calling front() on an empty list is undefined.
        ASSERT_TRUE(RunUntil([&] { return !Events("bomb_landed").empty(); }, 12));
        const std::string landed = Events("bomb_landed").front();
        EXPECT_FLOAT_EQ(Number(landed, "x"), chemist.target.x);
        EXPECT_FLOAT_EQ(Number(landed, "y"), chemist.target.y);
        EXPECT_EQ(All<Enemy_Bomb>().size(), 1u) << "one bomb only";
        EXPECT_EQ(Events("chemist").size(), 2u) << "her aim and her throw";
        EXPECT_TRUE(chemist.isAiming) << "she watches it burst";
        // The handle is taken while she is alive. Once she is destroyed the plain reference
        // dangles, and only the handle can tell that she is gone.
        engine::Handle<Enemy_Chemist> gone = chemist;
        ASSERT_TRUE(RunUntil([&] { return chemist.flee; }, 4));
        EXPECT_FALSE(chemist.isAiming);
        EXPECT_EQ(chemist.transform().LocalScale().x, 1) << "she turns to the right";
        const float from = chemist.transform().Position().x;
        RunSeconds(0.5);
        // At twice her pace for half a second, she covers exactly currentMoveSpeed units.
        EXPECT_NEAR(chemist.transform().Position().x - from, 2 * chemist.currentMoveSpeed * 0.5f, 0.05f)
            << "running at twice her walking pace";
        ASSERT_TRUE(RunUntil([&] { return gone.Get() == nullptr; }, 10));
        EXPECT_TRUE(All<MeatDrop>().empty()) << "gone off the field, she leaves no meat";
        // A burst bomb stays in the scene with its fire and does not depend on its thrower, so it
        // is still counted after she is gone.
        EXPECT_EQ(All<Enemy_Bomb>().size(), 1u) << "her fire burns on";
    }
}

TEST_F(ChemistTest, WithoutGravityShePutsHerFlaskAwayAndRunsAfterSpreadingHerSearchOverFrames) {
    LoadField();
    // Gravity is switched off before she exists, so no part of her search can run with the normal
    // value.
    engine::Physics::SetGravity({0, 0});
    Enemy_Chemist& chemist = Chemist(10.1f, 3);
    engine.Step();
    ASSERT_TRUE(chemist.isAiming);
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { ++frames; return !Events("chemist").empty(); }, 5));
    // The first event she reports is already the giving up, so no aim was announced before it.
    EXPECT_NE(Events("chemist").front().find("\"do\":\"give_up\""), std::string::npos);
    EXPECT_GE(frames, 1) << "the search is spread";
    EXPECT_TRUE(RunUntil([&] { return chemist.flee; }, 2));
    EXPECT_TRUE(All<Enemy_Bomb>().empty());
    EXPECT_FALSE(chemist.targetSprite.Get()->ActiveSelf());
}

TEST_F(ChemistTest, WindDuringHerAimSpoilsTheThrowAndSheRunsAllTheSame) {
    LoadField();
    Enemy_Chemist& chemist = Chemist(10.1f, 2);
    // Waiting for more than ten points on the line makes the wind strike in the middle of her aim,
    // not before it has begun.
    ASSERT_TRUE(RunUntil([&] { return chemist.lineYellow.Get()->PositionCount() > 10; }, 3));
    chemist.SetStatus(Enemy::Status::Wind);
    ASSERT_TRUE(RunUntil([&] { return chemist.flee; }, 6));
    EXPECT_TRUE(All<Enemy_Bomb>().empty());
    EXPECT_EQ(chemist.lineYellow.Get()->PositionCount(), 0u);
    bool aborted = false;
    // The abort may follow other events of hers, so all of them are searched and not just the
    // first.
    for (const std::string& e : Events("chemist")) aborted |= e.find("abort_wind") != std::string::npos;
    EXPECT_TRUE(aborted);
}

TEST_F(ChemistTest, TheBurningGroundBurnsWhatStandsOnItsSquareForTenSeconds) {
    struct Case {
        const char* what;
        Vec3 dragonAt;       // none when x is 0
        bool soldierWalksIn;  // a soldier coming down the fire's lane
        float dragonLoss;    // the blast and ten seconds of fire, or nothing
    };
    const Case cases[] = {
        {"a dragon on the square takes the blast and the fire", {3, 2, -1}, false, 120 + 30 * 10},
        {"a dragon a lane above is untouched", {3, 3, -1}, false, 0},
        {"an empty square burns whoever walks into it, soldiers too", {0, 0, 0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField();
        HealthControl* dragon = nullptr;
        if (c.dragonAt.x != 0) {
            dragon = Hatch(Egg::Ruby, c.dragonAt).GetComponent<HealthControl>();
            // Near 1e6 a float moves in steps of 0.0625, fine enough to measure the burns. A much
            // larger health would lose small ones to rounding.
            dragon->maxHealth = dragon->currentHealth = 1e6f;
        }
        HealthControl* soldier = nullptr;
        if (c.soldierWalksIn) {
            // He starts half a square to the right of the fire at x = 3, so he has to walk into
            // it.
            engine::GameObject& o = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{3.5f, 2, 0});
            soldier = o.GetComponent<HealthControl>();
            soldier->maxHealth = soldier->currentHealth = 1e6f;
        }
        // The health is read before BurstAt, because the blast strikes inside that call and
        // belongs to the expected loss.
        const float before = dragon != nullptr ? dragon->currentHealth : 0;
        BurningGround& ground = BurstAt({3, 2, 0});
        EXPECT_TRUE(ground.burning);
        // The two checks, 0.1 seconds before and after the full time, pin the fire's end to a
        // narrow window.
        RunSeconds(BurningGround::kBurnTime - 0.1);
        EXPECT_TRUE(ground.burning);
        RunSeconds(0.2);
        EXPECT_FALSE(ground.burning) << "it dies down after ten seconds";
        if (dragon != nullptr) {
            // The expected loss on the square is 120 + 30 * 10 = 420. The margin of 2 is less than
            // the 3 that a tenth of a second of fire costs at 30 a second.
            EXPECT_NEAR(before - dragon->currentHealth, c.dragonLoss, 2);
        }
        if (soldier != nullptr) {
            // Only a lower limit is checked, since his loss depends on how long his walk keeps him
            // on the square.
            EXPECT_LT(soldier->currentHealth, 1e6f - 10) << "the fire burns its own side";
        }
        const float after = dragon != nullptr ? dragon->currentHealth : 0;
        RunSeconds(1);
        if (dragon != nullptr) {
            EXPECT_FLOAT_EQ(dragon->currentHealth, after) << "burnt out, it burns no more";
        }
        const auto lit = Events("burning_ground");
        // The exact count needs the trace to hold this case's events alone, and it guards the two
        // indexed reads below.
        ASSERT_EQ(lit.size(), 2u);
        EXPECT_NE(lit[0].find("\"on\":true"), std::string::npos);
        EXPECT_NE(lit[1].find("\"on\":false"), std::string::npos);
    }
}

TEST_F(ChemistTest, ABombSnapsToTheNearestSquareHalvesToTheEvenOne) {
    struct Case {
        engine::Vec2 at, square;
    };
    // Halves go to the even number: 2.5 becomes 2, where std::round would give 3, while 3.5
    // becomes 4 either way. The 2.5 is therefore the value that tells the two rules apart.
    for (const Case c : {Case{{2.4f, 3.1f}, {2, 3}}, Case{{2.5f, 3.5f}, {2, 4}}, Case{{3.5f, 0.6f}, {4, 1}}}) {
        EXPECT_EQ(Enemy_Bomb::Landing(c.at), c.square);
    }
    EXPECT_TRUE(BurningGround::Reaches(2, 2));
    // A gap of 0.2 is still within reach and 0.3 is not, so the limit lies between them.
    EXPECT_TRUE(BurningGround::Reaches(1.8f, 2));
    EXPECT_FALSE(BurningGround::Reaches(1.7f, 2));
}

}  // namespace
}  // namespace kivalor::testing
