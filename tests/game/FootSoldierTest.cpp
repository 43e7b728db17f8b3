// The foot soldiers by rank (their shouts, blows and notebook pages, the paladin's shock waves), the
// empty enemy of the cut-scenes, and the shredder at the cave mouth.
#include "tests/game/CombatFixture.h"

#include <algorithm>
#include <map>

#include "combat/Enemy_Empty.h"
#include "content/EnemyTemplates.h"
#include "progression/Notebook.h"

namespace kivalor::testing {
namespace {

using Rank = Enemy_Knight::KnightType;

// Spawns soldiers of each rank into a small combat scene, steps the engine and reads the outcome
// from captured trace events, the stored notebook index, the spawner's count and the cave's life.
// Has looks for a piece of text in any of those event lines, so a test need not know the whole
// line. The trace is cleared just before the action under test wherever earlier events of the same
// sort would spoil the count. The second fixture builds its own scene with a game status and the
// shredder, which the soldier tests do without.
bool Has(const std::vector<std::string>& lines, std::string_view text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class FootSoldierTest : public CombatFixture {
protected:
    // The base fixture is set up first, then the scene is built with a Notebook in it, since the
    // tests reach the notebook through Notebook::instance.
    void SetUp() override {
        CombatFixture::SetUp();
        Build([](engine::Scene& s) { s.CreateObject("Notebook").AddComponent<Notebook>(); });
    }
};

TEST_F(FootSoldierTest, TheFirstKnightAndTheFirstPaladinOpenTheirNotebookPages) {
    struct Case {
        const char* templateId;
        int storedBefore;
        int storedAfter;
    };
    // The stored index only ever rises: a knight lifts 5 to 6 but leaves 9 alone, and a paladin
    // lifts anything below 11 to 11. A soldier or a heavy changes nothing.
    const Case cases[] = {
        {"knight", -1, 6},  {"knight", 5, 6},    {"knight", 6, 6},    {"knight", 9, 9},    {"paladin", -1, 11},
        {"paladin", 6, 11}, {"paladin", 10, 11}, {"paladin", 11, 11}, {"soldier", -1, -1}, {"heavy", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templateId) + " seen at " + std::to_string(c.storedBefore));
        Build([](engine::Scene& s) { s.CreateObject("Notebook").AddComponent<Notebook>(); });
        GameSettings::SetNotebookIndex(c.storedBefore);
        // Cleared after the index is set and before the soldier spawns, so that the events read
        // below come from this soldier alone.
        engine::Trace::ClearCaptured();
        Soldier({9, 3, -1}, c.templateId);
        engine.Step();
        EXPECT_EQ(GameSettings::NotebookIndex(), c.storedAfter);
        std::vector<std::string> unlocks = Events("notebook");
        // One event exactly when the index moved: a paladin at 6 gives one on the way to 11, a
        // knight at 9 gives none.
        ASSERT_EQ(unlocks.size(), c.storedAfter != c.storedBefore ? 1u : 0u);
        if (!unlocks.empty()) {
            EXPECT_TRUE(Has(unlocks, "\"index\":" + std::to_string(c.storedAfter)));
        }
    }
}

TEST_F(FootSoldierTest, TheNotebookUnlocksOnlyItsOwnSlotsAndNeverLocksAgain) {
    Notebook& notebook = *Notebook::instance;
    struct Case {
        int index;
        int storedAfter;
    };
    // From nothing stored: a real slot unlocks, a lower one changes nothing, slots that do not
    // exist are refused.
    const Case cases[] = {{6, 6}, {3, 6}, {17, 17}, {18, 17}, {-2, 17}, {1000, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The cases share one notebook and build on each other, so their order matters: 3 is tried
        // while 6 is stored, and 18, -2 and 1000 while 17 is.
        notebook.SetMaxIndex(c.index);
        EXPECT_EQ(GameSettings::NotebookIndex(), c.storedAfter);
    }
    // Only 6 and 17 raised the index, so the lower slot and the three refused ones must leave no
    // event.
    EXPECT_EQ(Events("notebook").size(), 2u);
    EXPECT_TRUE(Notebook::newInfo);
}

TEST_F(FootSoldierTest, EachRankShoutsAndCriesItsOwnClipsAndATypeZeroStaysSilent) {
    struct Case {
        const char* templateId;
        int type;
        const char* shout;  // none: silent
        const char* cry;
    };
    const Case cases[] = {
        {"soldier", 1, "soldierEnter", "soldierDie"},
        {"heavy", 2, "heavyEnter", "heavyDie"},
        {"knight", 3, "knightEnter", "knightDie"},
        {"paladin", 4, "paladinEnter", "paladinDie"},
        {"soldier", 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templateId) + " of type " + std::to_string(c.type));
        engine::Trace::ClearCaptured();
        Enemy_Knight& e = Soldier({9, 3, -1}, c.templateId);
        // The type is replaced after the spawn but before the first step, in which the soldier
        // shouts. The last case relies on this: a soldier template with type 0 must make no sound.
        e.type = static_cast<Rank>(c.type);
        engine.Step();
        // Far more than any of these soldiers can take, so one blow kills and the cry is traced
        // within the call, with no further step.
        e.myHealthControl->TakeDamage(100000);
        std::vector<std::string> voices = Events("voice");
        if (c.shout == nullptr) {
            EXPECT_TRUE(voices.empty());
            continue;
        }
        ASSERT_EQ(voices.size(), 2u);
        EXPECT_NE(voices[0].find(c.shout), std::string::npos) << voices[0];
        EXPECT_NE(voices[1].find(c.cry), std::string::npos) << voices[1];
    }
}

TEST_F(FootSoldierTest, BlowsSoundBySwordExceptThePaladinsTwoCriesTakingTurns) {
    Enemy_Knight& soldier = Soldier({9, 3, -1});
    Enemy_Knight& paladin = Soldier({9, 4, -1}, "paladin");
    engine.Step();
    // The step above lets both entrance shouts pass, and clearing them here leaves only the sounds
    // of blows.
    engine::Trace::ClearCaptured();
    soldier.PlayAttackSound();
    EXPECT_TRUE(Has(Events("sfx"), "swordSFX1"));
    std::map<std::string, int> cries;
    for (int i = 0; i < 16; ++i) {  // four seconds, one blow each quarter second
        // Clearing before each blow ties a cry to its own blow; without it an earlier cry would be
        // counted again on every later pass.
        engine::Trace::ClearCaptured();
        paladin.PlayAttackSound();
        for (const char* clip : {"paladinAttack1", "paladinAttack2"}) {
            if (Has(Events("voice"), clip)) ++cries[clip];
        }
        Seconds(0.25f);
    }
    EXPECT_EQ(cries["paladinAttack1"] + cries["paladinAttack2"], 16);
    // Strict turns over 16 blows give 8 each; 7 to 9 is accepted.
    EXPECT_NEAR(cries["paladinAttack1"], 8, 1);
}

TEST_F(FootSoldierTest, APaladinsShockWavesRollOverTheThreeSquaresToItsLeftAFifthOfASecondApart) {
    Enemy_Knight& paladin = Soldier({7.4f, 3, -1}, "paladin");
    engine.Step();
    // Keeps the paladin where it is while its waves roll; their places are checked against this
    // position.
    paladin.isAttacking = true;  // standing
    // A wave's place and first frame are noted when it is first seen; gone stays -1 until its
    // object no longer exists.
    struct Wave {
        engine::Vec3 at;
        long born;
        long gone = -1;
    };
    std::vector<Wave> waves;
    std::vector<engine::Handle<engine::GameObject>> seen;
    // Run after each step, this notes new waves and those that have ended. The two lists grow
    // together, so seen[i] and waves[i] are the same wave. Handles are kept rather than pointers
    // because a handle tests false once its object is gone, which is how the end is noticed.
    auto look = [&] {
        for (engine::GameObject* o : Scene().AllObjects()) {
            if (o->Name() != "paladinShockWave" || o->IsDestroyed()) continue;
            if (std::find(seen.begin(), seen.end(), engine::Handle<engine::GameObject>(o)) != seen.end()) continue;
            seen.emplace_back(o);
            waves.push_back({o->transform().Position(), engine::Time::FrameCount()});
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (!seen[i] && waves[i].gone < 0) waves[i].gone = engine::Time::FrameCount();
        }
    };
    paladin.PaladinAttack();
    // Looks once before any step, to catch a wave made within the call itself at its true first
    // frame.
    look();
    // 90 frames are 1.5 s, ample for the last wave, which starts at about 0.4 s and ends at about
    // 0.7 s.
    for (int f = 0; f < 90; ++f) {
        engine.Step();
        look();
    }
    ASSERT_EQ(waves.size(), 3u);
    // The square nearest to x 7.4 is 7, and the three to its left are 6, 5 and 4, nearest first.
    const float xs[] = {6, 5, 4};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(waves[i].at.x, xs[i]);
        EXPECT_FLOAT_EQ(waves[i].at.y, 3);
        // 0.3 s is 18 frames at 60 a second, so 17 to 19 pass; the gap of 0.2 s below is 12
        // frames, so 11 to 13 pass.
        EXPECT_NEAR(waves[i].gone - waves[i].born, 0.3 * 60, 1.5) << "each lives 0.3 s";
        if (i > 0) {
            EXPECT_NEAR(waves[i].born - waves[i - 1].born, 0.2 * 60, 1.5) << "0.2 s apart";
        }
    }
    EXPECT_EQ(Events("sfx").size(), 3u) << "a thud per wave";
}

TEST_F(FootSoldierTest, TheEmptyEnemyIsCountedWhileItExistsAndOnlyOnce) {
    struct Case {
        const char* what;
        bool diesFirst;
    };
    for (const Case& c : {Case{"destroyed", false}, Case{"destroyed after dying", true}}) {
        SCOPED_TRACE(c.what);
        Build();
        Enemy& empty = Spawn("empty", {3, 1.2f, -1});
        engine.Step();
        EXPECT_EQ(spawner->enemiesAlive, 1);
        EXPECT_TRUE(OnLane(empty, 4)) << "on its template's lane, whatever its height";
        Seconds(1);
        EXPECT_FLOAT_EQ(empty.transform().Position().x, 3) << "it never moves";
        if (c.diesFirst) {
            // Dying already takes it off the count. The Destroy that follows must not take it off
            // again, or the count would fall to -1.
            empty.DeathSequence(true);
            EXPECT_EQ(spawner->enemiesAlive, 0);
        }
        engine::GameObject::Destroy(empty.gameObject());
        engine.Step();
        EXPECT_EQ(spawner->enemiesAlive, 0);
        EXPECT_FALSE(OnLane(empty, 4));
        EXPECT_TRUE(spawner->enemiesOnScene.empty());
    }
}

// The status object holds the life that Life reads through GameStatus::instance, so it has to be
// in the scene before any test body runs.
class ShredderTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Build([](engine::Scene& s) {
            s.CreateObject("Game Status").AddComponent<GameStatus>();
            EnemyTemplates::BuildShredder(s);
        });
    }
    int Life() const { return GameStatus::instance->life; }
};

TEST_F(ShredderTest, OnlyAnEnemyReachingTheCaveTakesTheLifeAndOnlyOnce) {
    engine::GameObject& stray = Scene().CreateObject("Stray fireball");
    // Put right on the shredder, so only the missing enemy can explain why the life stays at 1.
    stray.transform().SetPosition(EnemyTemplates::kShredderAt);
    stray.AddComponent<engine::BoxCollider>(engine::Vec2{0.3f, 0.3f}).isTrigger = true;
    Seconds(0.2f);
    EXPECT_EQ(Life(), 1) << "a collider that is not an enemy's";
    EXPECT_FALSE(GameStatus::gameOver);

    // Two soldiers arrive within the same two seconds, yet the life must stop at 0 and a single
    // life event be traced.
    Soldier({-0.01f, 4.4f, -1});  // past the edge, climbing
    Soldier({-0.01f, 4.3f, -1});
    Seconds(2);
    EXPECT_EQ(Life(), 0);
    EXPECT_TRUE(GameStatus::gameOver);
    EXPECT_EQ(Events("life").size(), 1u);
    std::vector<std::string> sfx = Events("sfx");
    EXPECT_TRUE(Has(sfx, "\"clip\":\"queenHitSFX\""));
    EXPECT_TRUE(Has(sfx, "\"clip\":\"queenSFX1\",\"delay\":0.15"));
}

}  // namespace
}  // namespace kivalor::testing
