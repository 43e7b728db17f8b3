// The bard: it walks in only to the field's right edge; whether it sings, waits, changes lane or
// runs away, by its lane and the field; what its song does to every enemy (harder blows, quicker
// steps, softer hits) and how a hit or its death ends that; where it goes when it must move; its
// fall while running away.
#include "FieldFixture.h"

#include "combat/HealthControl.h"
#include "enemies/BardRig.h"
#include "enemies/Enemy_Bard.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "field/BardAutoplay.h"

namespace kivalor::testing {
namespace {

using engine::Vec3;

class BardTest : public FieldFixture {
protected:
    void LoadField() { FieldFixture::LoadField({Egg::Plant, Egg::Ruby, Egg::Crystal}, 1000); }
    Enemy& Spawn(const char* id, float x, int lane) {
        const TemplateInfo* info = Templates::Find(id);
        EXPECT_NE(info, nullptr) << id;
        engine::GameObject& o = Scene().Instantiate(info->prefab, Vec3{x, static_cast<float>(lane), -1});
        engine.Step();
        return *o.GetComponent<Enemy>();
    }
    Enemy_Bard& Bard(int lane, float x = Enemy_Bard::kStandX) {
        return static_cast<Enemy_Bard&>(Spawn("bard", x, lane));
    }
    // A Crystal dragon guards a lane: it stands at the far left, never reaching the bard.
    void Guard(int lane) { Hatch(Egg::Crystal, Vec3{1, static_cast<float>(lane), -1}); }
    static bool Buffed(const Enemy& e) { return e.myHealthControl && e.myHealthControl->hasBuff; }
};

TEST_F(BardTest, ItWalksInToTheFieldsRightEdgeAndNoFarther) {
    LoadField();
    Enemy& soldier = Spawn("soldier", 9, 3);
    Enemy_Bard& bard = Bard(3, 11.3f);
    RunSeconds(8);
    EXPECT_NEAR(bard.transform().Position().x, Enemy_Bard::kStandX, 0.02f);
    EXPECT_TRUE(bard.isSinging) << "company in its lane";
    EXPECT_LT(soldier.transform().Position().x, 9) << "the soldier walks on";
}

TEST_F(BardTest, ItSingsOnlyWhereItIsUsefulAndSafe) {
    enum class Does { Sing, Wait, Move, Flee };
    struct Case {
        const char* name;
        std::vector<int> guarded;     // lanes with a dragon
        std::vector<int> companions;  // lanes of other soldiers (3 is the bard's)
        int leftToSpawn;              // soldiers of the wave still to come
        Does does;
        int lane;  // where it sings or moves to
    };
    const Case cases[] = {
        {"company in its lane, even a guarded one", {3}, {3}, 0, Does::Sing, 3},
        {"alone in an unguarded lane, others alive", {}, {1}, 0, Does::Sing, 3},
        {"alone in a guarded lane: to the busiest other", {3}, {1, 5, 5}, 0, Does::Move, 5},
        {"equally busy lanes: the higher number", {3}, {1, 4}, 0, Does::Move, 4},
        {"alone on the field, more to come, unguarded: it waits", {}, {}, 3, Does::Wait, 3},
        {"alone on the field, more to come, guarded: to an unguarded lane", {1, 2, 3, 4}, {}, 3, Does::Move, 5},
        {"alone on the field, more to come, every lane guarded", {1, 2, 3, 4, 5}, {}, 3, Does::Flee, 3},
        {"alone on the field, nobody to come", {}, {}, 0, Does::Flee, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadField();
        for (int lane : c.guarded) Guard(lane);
        for (int lane : c.companions) Spawn("soldier", 10.6f, lane);
        spawner->enemiesLeftToSpawnWave = c.leftToSpawn;
        engine::Trace::ClearCaptured();
        Enemy_Bard& bard = Bard(3);
        RunSeconds(c.does == Does::Move ? 9 : 4);  // two lanes up at a stroll take a while
        // Moved in with company, it sings there.
        const bool sings = c.does == Does::Sing || (c.does == Does::Move && !c.companions.empty());
        EXPECT_EQ(bard.isSinging, sings);
        EXPECT_EQ(Events("song").size(), sings ? 1u : 0u);
        EXPECT_EQ(bard.flee, c.does == Does::Flee);
        EXPECT_EQ(Events("bard_flee").size(), c.does == Does::Flee ? 1u : 0u);
        EXPECT_EQ(Events("bard_lane").size(), c.does == Does::Move ? 1u : 0u);
        EXPECT_EQ(bard.myLane, c.lane);
        EXPECT_NEAR(bard.transform().Position().x, Enemy_Bard::kStandX, c.does == Does::Flee ? 2.0f : 0.02f);
        if (c.does == Does::Move) {
            EXPECT_NEAR(bard.transform().Position().y, static_cast<float>(c.lane), 0.05f);
            const auto& list = spawner->enemiesOnLane[static_cast<std::size_t>(c.lane)];
            EXPECT_NE(std::find(list.begin(), list.end(), &bard), list.end()) << "listed on its new lane";
        }
    }
}

TEST_F(BardTest, ItsSongMakesEveryEnemyHitHarderWalkFasterAndTakeLess_UntilTheSongEnds) {
    LoadField();
    Enemy& near = Spawn("soldier", 9, 3);
    Enemy& far = Spawn("knight", 9, 1);
    const float damage[] = {near.attackDamage, far.attackDamage};
    const float speed[] = {near.currentMoveSpeed, far.currentMoveSpeed};
    Enemy_Bard& bard = Bard(3);
    RunSeconds(1);
    ASSERT_TRUE(bard.isSinging);
    int i = 0;
    for (Enemy* e : {&near, &far}) {
        SCOPED_TRACE(e->templateId);
        EXPECT_TRUE(Buffed(*e));
        EXPECT_FLOAT_EQ(e->attackDamage, damage[i] * 1.5f);
        EXPECT_FLOAT_EQ(e->currentMoveSpeed, speed[i] * 1.25f);
        EXPECT_TRUE(e->magicBuffParticles->IsPlaying()) << "the glow shows it";
        const float before = e->myHealthControl->GetCurrent();
        e->myHealthControl->TakeDamage(10);
        EXPECT_FLOAT_EQ(before - e->myHealthControl->GetCurrent(), 7) << "a hit takes 70 %";
        ++i;
    }
    ASSERT_EQ(Events("buff").size(), 1u);
    EXPECT_NE(Events("buff")[0].find("\"on\":true"), std::string::npos);

    // A hit on the bard: within the song's next look round every buff is gone and the numbers are back.
    bard.myHealthControl->TakeDamage(1);
    engine.Run(Enemy_Bard::kSongCheckFrames);
    EXPECT_FALSE(bard.isSinging);
    i = 0;
    for (Enemy* e : {&near, &far}) {
        EXPECT_FALSE(Buffed(*e));
        EXPECT_FLOAT_EQ(e->attackDamage, damage[i]);
        EXPECT_FLOAT_EQ(e->currentMoveSpeed, speed[i]);
        ++i;
    }
    const auto songs = Events("song");
    ASSERT_EQ(songs.size(), 2u);
    EXPECT_NE(songs[1].find("\"do\":\"interrupted\""), std::string::npos);
    EXPECT_NE(Events("buff").back().find("\"on\":false"), std::string::npos);
}

TEST_F(BardTest, ASongWhoseUseEndsStopsQuietly_AndAnEnemyArrivingMidSongIsBuffed) {
    LoadField();
    Enemy& companion = Spawn("soldier", 9, 3);
    Enemy_Bard& bard = Bard(3);
    RunSeconds(1);
    ASSERT_TRUE(bard.isSinging);
    Enemy& late = Spawn("soldier", 11, 2);
    engine.Run(Enemy_Bard::kSongCheckFrames + 1);
    EXPECT_TRUE(Buffed(late)) << "the song reaches whoever arrives";
    // Its company gone and its lane unguarded, the song goes on while anyone else is alive.
    companion.myHealthControl->TakeDamage(10000);
    RunSeconds(0.5);
    EXPECT_TRUE(bard.isSinging);
    late.myHealthControl->TakeDamage(10000);
    RunSeconds(0.5);
    EXPECT_FALSE(bard.isSinging);
    EXPECT_NE(Events("song").back().find("\"do\":\"stop\""), std::string::npos) << "not broken off by a hit";
}

TEST_F(BardTest, KillingTheBardEndsEveryBuff_StruckDownRunningAwayItFallsForward) {
    struct Case {
        const char* name;
        bool fleeing;
        const char* fall;
    };
    for (const Case& c :
         {Case{"while singing", false, "DieBack"}, Case{"while running away", true, BardRig::kDieFront}}) {
        SCOPED_TRACE(c.name);
        LoadField();
        Enemy* soldier = c.fleeing ? nullptr : &Spawn("soldier", 9, 3);
        Enemy_Bard& bard = Bard(3);
        RunSeconds(c.fleeing ? 3 : 1);  // alone with nobody to come, it runs; the fright lasts 1.2 s
        ASSERT_EQ(bard.flee, c.fleeing);
        if (soldier != nullptr) {
            ASSERT_TRUE(Buffed(*soldier));
        }
        bard.myHealthControl->TakeDamage(10000);
        engine.Run(3);
        if (soldier != nullptr) {
            EXPECT_FALSE(Buffed(*soldier)) << "at once, not at the song's next look";
        }
        EXPECT_TRUE(bard.animator->IsState(c.fall));
        EXPECT_FALSE(bard.songNotes->IsEmitting()) << "no notes rise from the body";
    }
}

TEST_F(BardTest, TheBuiltInPlayerPutsARubyOnASingingBardsLaneThatHasNone) {
    struct Case {
        const char* name;
        bool rubyOnItsLane;
        bool wants;
    };
    for (const Case& c : {Case{"no Ruby on its lane", false, true}, Case{"a Ruby there already", true, false}}) {
        SCOPED_TRACE(c.name);
        LoadField();
        Spawn("soldier", 10.6f, 2);
        Bard(2);
        RunSeconds(1);
        if (c.rubyOnItsLane) Hatch(Egg::Ruby, Vec3{2, 2, -1});
        engine::Vec2 square;
        const auto free = [](engine::Vec2 at) { return at.x != 6; };  // its forward square is taken
        EXPECT_EQ(BardAutoplay::Where(free, square), c.wants);
        if (c.wants) {
            EXPECT_EQ(square, (engine::Vec2{5, 2})) << "the free square furthest forward";
        }
    }
}

}  // namespace
}  // namespace kivalor::testing
