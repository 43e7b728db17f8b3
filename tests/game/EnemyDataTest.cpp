// The enemies' data and rigs: the foot soldiers' numbers are read strictly (every problem names its
// file and line), each rank's rig has exactly the parameters and events the code drives, the
// templates wire their health, and the life bar shows only when the player asked for it.
#include "tests/game/CombatFixture.h"

#include <algorithm>
#include <set>

#include "content/EnemyData.h"
#include "engine/Animators.h"
#include "engine/DataFiles.h"

namespace kivalor::testing {
namespace {

const char* const kGood = R"(
[soldier]
health = 100
speed = 0.3
attack_interval = 1.5
attack_damage = 20
[heavy]
health = 200
speed = 0.25
attack_interval = 2
attack_damage = 25
[knight]
health = 300
speed = 0.4
attack_interval = 1.2
attack_damage = 30
[paladin]
health = 600
speed = 0.25
attack_interval = 2.5
attack_damage = 40
[empty]
lane = 4
)";

// Changes the first match only. If the text isn't found, std::string::replace throws out_of_range,
// so a case whose pattern no longer fits fails loudly instead of parsing an unchanged file.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(EnemyData, RefusesABadFileNamingTheLineOfEachProblem) {
    struct Case {
        const char* what;
        std::string text;
        const char* expected;  // the start of the first message
    };
    const std::string file = kGood;
    const Case cases[] = {
        {"an unknown key", Replace(file, "attack_damage = 20", "attack_damage = 20\nspeeed = 2"),
         "e.toml:7: unknown key 'speeed'"},
        {"a speed of nothing", Replace(file, "speed = 0.3", "speed = 0"), "e.toml:4: 'speed' must be between"},
        {"a number as text", Replace(file, "health = 100", "health = \"lots\""), "e.toml:3: 'health' must be a number"},
        {"a missing value", Replace(file, "attack_interval = 2\n", ""), "e.toml:7: 'attack_interval' is missing"},
        {"an enemy this file does not know", file + "[archer]\nhealth = 3\n", "e.toml:24: 'archer' is not an enemy"},
        {"a missing rank", Replace(file, "[knight]", "[knight_]"), "e.toml:12: 'knight_' is not an enemy"},
        {"a lane off the field", Replace(file, "lane = 4", "lane = 6"), "e.toml:23: 'lane' must be between"},
        {"not TOML at all", "[soldier\n", "e.toml:1: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> errors = EnemyData::Parse(c.text, "e.toml");
        ASSERT_FALSE(errors.empty());
        // rfind with position 0 matches only at the start, so this is a prefix test and the rest
        // of the message may change freely.
        EXPECT_EQ(errors.front().rfind(c.expected, 0), 0u) << errors.front();
    }
    // One misspelt header gives two problems: the unknown name, checked above as the first
    // message, and the rank that is now absent. The second is searched for anywhere in the list,
    // so its place doesn't matter.
    std::vector<std::string> missing = EnemyData::Parse(Replace(file, "[knight]", "[knight_]"), "e.toml");
    EXPECT_TRUE(std::any_of(missing.begin(), missing.end(),
                            [](const std::string& e) { return e.find("[knight] is missing") != std::string::npos; }));
    EXPECT_TRUE(EnemyData::Parse(file, "e.toml").empty());
    // A good file registers its templates: put the game's own back for the other tests.
    EnemyData::LoadFile(engine::DataFiles::Path(EnemyData::kFile));
}

TEST(EnemyData, TheGamesOwnFileLoadsAndRegistersEveryTemplate) {
    engine::Log::SetQuiet(true);
    GameData::LoadAll();
    EXPECT_TRUE(EnemyData::LoadFile(engine::DataFiles::Path(EnemyData::kFile)).empty());
    for (const char* id : {"soldier", "heavy", "knight", "paladin", "empty"}) EXPECT_TRUE(Templates::Has(id)) << id;
    // A file that can't be read gives an error without a line number, rather than an empty list
    // that would pass for success.
    EXPECT_EQ(EnemyData::LoadFile("no/such/file.toml").front(),
              "no/such/file.toml: can't be read (is the file there?)");
}

TEST(EnemyRigs, EachRankPlaysExactlyWhatTheCodeDrives) {
    engine::Log::SetQuiet(true);
    GameData::LoadAll();
    // The notebook's page puts the model back with "reset".
    const std::set<std::string> parameters = {"Run", "Charge",  "WalkSpeed", "attack", "hit",
                                              "DieBack", "Victory",   "flee",      "reset"};
    for (const char* id : {"soldier", "heavy", "knight", "paladin"}) {
        SCOPED_TRACE(id);
        auto rig = engine::Animators::Get(id);
        ASSERT_NE(rig, nullptr);
        // Sets make the order irrelevant and the comparison two-sided: a parameter the rig lacks
        // fails, and so does one it has in excess.
        std::set<std::string> names;
        for (const auto& p : rig->Parameters()) names.insert(p.name);
        EXPECT_EQ(names, parameters);
        EXPECT_TRUE(rig->HasState("Charge"));
        EXPECT_TRUE(rig->HasState("Battle"));
        std::set<std::string> events;
        for (const std::string& e : rig->EventNames()) events.insert(e);
        std::set<std::string> expected = {"AttackDamage", "PlayAttackSound"};
        // The paladin has one event more than the other three ranks.
        if (std::string(id) == "paladin") expected.insert("PaladinAttack");
        EXPECT_EQ(events, expected);
    }
}

class EnemyLifeBarTest : public CombatFixture {};

TEST_F(EnemyLifeBarTest, ShowsOnlyWhenThePlayerTurnedEnemyLifeBarsOn) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        // The setting is chosen before the scene and its enemy are built, so the bar meets it from
        // its first frame.
        GameSettings::SetShowEnemyLife(shown);
        Build();
        Enemy_Knight& e = Soldier({8, 3, -1}, "heavy");
        engine.Step();
        ASSERT_TRUE(e.myLifeBar);
        EXPECT_EQ(e.myLifeBar->ActiveSelf(), shown);
        // A quarter of the maximum leaves the bar at 0.75 of its width when shown. A hidden bar
        // keeps its full scale of 1, although the health has dropped just the same.
        e.myHealthControl->TakeDamage(e.myHealthControl->GetMax() / 4);
        EXPECT_FLOAT_EQ(e.myHealthControl->bar->transform().LocalScale().x, shown ? 0.75f : 1.0f);
        // A full maximum on top of the quarter already lost is more than enough to kill, whatever
        // the rank's health.
        e.myHealthControl->TakeDamage(e.myHealthControl->GetMax());
        EXPECT_FALSE(e.myLifeBar->ActiveSelf()) << "hidden at death";
    }
    // The settings are shared by the whole program, so the last pass would otherwise leave life
    // bars on for later tests.
    GameSettings::ResetToInitialValues();
}

}  // namespace
}  // namespace kivalor::testing
