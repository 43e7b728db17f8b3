// The field's data: the defenders' numbers file, read strictly with the line of each problem; the
// rigs, which must hold every state, parameter and event the field's code drives and call nothing
// else; and every template, which must build without a complaint.
#include "FieldFixture.h"

#include <set>

#include "engine/Animator.h"
#include "engine/Animators.h"
#include "engine/DataFiles.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "field/DefenderTuningLoader.h"

namespace kivalor::testing {
namespace {

// Checks the data the field is built from, without playing a day. Defender numbers go as text or
// as a file through DefenderTuningLoader, which returns a Result with the tuning and a list of
// errors. Rigs are looked up by name and compared with tables of the names they must hold, and
// templates are built in a loaded field while a log listener collects complaints. The last test
// drives the Emerald's animator directly and watches its parts switch on and off.
class FieldDataTest : public FieldFixture {};

std::string GoodFile() {
    return R"([plant]
cost = 50
cooldown = 5.0
health = 300
growth_time = 8.0
points_per_meat = 25

[ruby]
cost = 100
cooldown = 7.0
health = 300
move_speed = 2.0
attack_interval = 1.5
projectile_speed = 5.0

[emerald]
cost = 150
green_crystal_cost = 100
cooldown = 30.0

[crystal]
cost = 150
cooldown = 10.0
health = 1500
move_speed = 1.5

[tornado]
cost = 125
green_crystal_cost = 75
cooldown = 10.0
health = 400
move_speed = 2.0

[topaz]
cost = 200
cooldown = 15.0
health = 600
move_speed = 1.5

[stone_egg]
health = 1000
)";
}

// Changes the first match in its own copy of the text. A fragment that is not found fails the
// test, since the case would otherwise run on an unspoiled file and blame the parser.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(FieldDataTest, TheDefendersFileIsReadStrictlyNamingTheLineOfEachProblem) {
    DefenderTuningLoader::Result good = DefenderTuningLoader::Parse(GoodFile(), "defenders.toml");
    ASSERT_TRUE(good.Ok()) << good.errors.front();
    EXPECT_EQ(good.tuning.Of(Egg::Ruby).cost, 100);
    EXPECT_FLOAT_EQ(good.tuning.rubyAttackInterval, 1.5f);
    EXPECT_EQ(good.tuning.Of(Egg::Tornado).greenCrystalCost, 75);
    EXPECT_FLOAT_EQ(good.tuning.plantGrowthTime, 8);
    EXPECT_FLOAT_EQ(good.tuning.stoneEggHealth, 1000);

    // The message is a fragment to be found in one of the errors. Where something is absent there
    // is no line to name, so those fragments hold just the text.
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"an unknown key", Replace(GoodFile(), "move_speed = 2.0\nattack", "colour = 1\nmove_speed = 2.0\nattack"),
         "defenders.toml:12: unknown key 'colour' in [ruby]"},
        {"a cost below zero", Replace(GoodFile(), "cost = 200", "cost = -5"),
         "defenders.toml:35: 'cost' must be between 0 and 10000, not -5"},
        {"a word for a number", Replace(GoodFile(), "growth_time = 8.0", "growth_time = \"fast\""),
         "defenders.toml:5: 'growth_time' must be a number"},
        {"a whole number wanted", Replace(GoodFile(), "points_per_meat = 25", "points_per_meat = 2.5"),
         "defenders.toml:6: 'points_per_meat' must be a whole number"},
        {"a missing value", Replace(GoodFile(), "attack_interval = 1.5\n", ""), "'attack_interval' is missing"},
        {"a missing kind", Replace(GoodFile(), "[topaz]", "[topaz_typo]"), "[topaz] is missing"},
        {"an unknown table", GoodFile() + "\n[dragon]\ncost = 1\n", "unknown table 'dragon'"},
        {"broken TOML", Replace(GoodFile(), "cost = 50", "cost = = 50"), "defenders.toml:2:"},
        {"a kind that is not a table", "plant = 3\n" + Replace(GoodFile(), "[plant]\n", "[plant_]\n"),
         "defenders.toml:1: 'plant' must be a table ([plant])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DefenderTuningLoader::Result r = DefenderTuningLoader::Parse(c.text, "defenders.toml");
        ASSERT_FALSE(r.Ok());
        bool found = false;
        // Looks through all the errors, because one edit can cause several: renaming [topaz]
        // leaves a kind missing and also adds a table nobody knows.
        for (const std::string& e : r.errors) found = found || e.find(c.message) != std::string::npos;
        EXPECT_TRUE(found) << "got: " << r.errors.front();
        EXPECT_EQ(r.tuning.Of(Egg::Ruby).cost, DefenderTuning{}.Of(Egg::Ruby).cost) << "a bad file gives the defaults";
    }
    // A file that cannot be opened is reported like any other problem, as a single error that
    // holds the path.
    DefenderTuningLoader::Result missing = DefenderTuningLoader::LoadFile("no/such/defenders.toml");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("no/such/defenders.toml"), std::string::npos);
}

TEST_F(FieldDataTest, TheShippedDefendersFileLoads) {
    // A bad file gives the defaults, so a slip in the shipped one could pass unnoticed in play;
    // here it fails with the first error.
    DefenderTuningLoader::Result r =
        DefenderTuningLoader::LoadFile(engine::DataFiles::Path(DefenderTuningLoader::kFile));
    EXPECT_TRUE(r.Ok()) << (r.errors.empty() ? "" : r.errors.front());
}

TEST_F(FieldDataTest, EveryRigHoldsWhatTheFieldDrivesAndCallsOnlyWhatItHandles) {
    // Parameters and states are the least a rig must have, and further ones are allowed. The
    // events are the exact set, so an empty one means the rig may call nothing.
    struct Case {
        const char* rig;
        std::vector<std::string> parameters;
        std::vector<std::string> states;
        std::set<std::string> events;
    };
    const Case cases[] = {
        {"ruby",
         {"attack", "hit", "dead", "win", "fail", "idle", "run", "runFast", "moveSpeed"},
         {"idle"},
         {"EndOfBirthAnimation", "AnimationPlayAttackVoice", "AnimationAttackEvent_1"}},
        {"emerald",
         {"hit", "dead", "emeraldDead", "win", "fail", "idle", "run", "runFast", "moveSpeed", "vomit", "emeraldAttack",
          "lookSad", "reset"},
         {"idle", "spew", "sad", "notebook"},
         {"EndOfBirthAnimation", "AnimationPlayAttackVoice"}},
        {"topaz",
         {"attack", "preSneeze", "sneezeAttack", "hit", "dead", "win", "fail", "idle", "run", "moveSpeed", "reset"},
         {"idle", "preSneeze", "sneezeAttack", "notebook"},
         {"EndOfBirthAnimation", "AnimationAttackEvent_1", "AnimationAttackEvent_2", "HeadbuttAnimationCallDamage"}},
        {"dragon_egg", {}, {}, {"PlayJump", "PlayBreak", "SpawnDefender"}},
        {"mascot",
         {"drop egg", "scream", "win", "emeraldLavaBall", "stop", "lookPlayer", "lookSad", "emeraldAttack"},
         {"Flying Normal", "Flying Emerald"},
         {"InstantiateDefender", "AnimationEnd", "ShootLavaBall"}},
        {"meat_plant", {"hasMeat", "Grow", "Collect", "hit", "Death"}, {}, {"PlayPop", "PlayPluck"}},
        {"stone_egg", {"hit", "crackedhit", "break"}, {}, {}},
        {"egg_button", {"start", "ready", "CDmod"}, {"cooldown", "idle"}, {"EndCooldown"}},
        {"meat_counter", {"start"}, {"pop"}, {}},
        {"cancel_button", {"start"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rig);
        auto controller = engine::Animators::Get(c.rig);
        ASSERT_NE(controller, nullptr);
        for (const std::string& p : c.parameters) EXPECT_TRUE(controller->HasParameter(p)) << p;
        for (const std::string& s : c.states) EXPECT_TRUE(controller->HasState(s)) << s;
        std::vector<std::string> events = controller->EventNames();
        // A set, because several clips may call the same event and their order does not matter.
        std::set<std::string> called(events.begin(), events.end());
        // Equality works both ways. An extra name would be a call the field does not list, and a
        // missing one a step that never comes, such as the EndOfBirthAnimation that ends a
        // dragon's birth.
        EXPECT_EQ(called, c.events);
    }
}

TEST_F(FieldDataTest, EveryFieldTemplateBuildsWithoutAComplaint) {
    // Loaded before the listener is added, so the complaints collected are those of the templates
    // and not of the loading.
    LoadField();
    std::vector<std::string> complaints;
    int listener = engine::Log::AddListener([&](engine::LogKind kind, std::string_view message, std::string_view) {
        // The message arrives as a view of text the logger owns, so it is copied into a string to
        // be read after the call.
        if (kind == engine::LogKind::Error || kind == engine::LogKind::Warning) complaints.emplace_back(message);
    });
    const char* ids[] = {
        "ruby",         "ruby_egg",           "emerald",        "emerald_egg",
        "crystal_dragon", "crystal_egg",      "tornado",     "tornado_egg",
        "topaz",        "topaz_egg",          "lava_ball",      "meat_plant",       "stone_egg",   "meat_drop",
        "place_marker", "large_place_marker", "red_marker",     "large_red_marker", "lane_marker", "area_marker"};
    float x = 1;
    for (const char* id : ids) {
        const TemplateInfo* info = Templates::Find(id);
        ASSERT_NE(info, nullptr) << id;
        Scene().Instantiate(info->prefab, engine::Vec3{x, 2, -1});
        // Half a square apart, the 20 templates stand from x 1 to x 10.5 and none shares its exact
        // place with another.
        x += 0.5f;
    }
    // Some complaints can come only once the objects run, so they get 3 seconds before the log is
    // judged.
    RunSeconds(3);
    // The listener holds a reference to the local list, so it has to go before the list does.
    engine::Log::RemoveListener(listener);
    EXPECT_TRUE(complaints.empty()) << complaints.front();
}

// The hatched Emerald's rig drives its own parts: the spew (the effect at its lips, playing, and the
// lava glob) shows while either switch is on and goes when both are off; it droops and falls.
TEST_F(FieldDataTest, TheEmeraldSpewsWhileSwitchedOnAndDroopsAndFalls) {
    LoadField();
    engine::GameObject& emerald = Scene().Instantiate(Templates::Find("emerald")->prefab, engine::Vec3{3, 2, -1});
    // Gives the birth time to end. The idle state is asserted below, since the switches are to be
    // tried from there.
    RunSeconds(1.5f);
    engine::Animator* a = emerald.transform().Find("Model")->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->IsState("idle"));
    engine::Transform* spew = emerald.transform().Find("Model/Body/Head/Spew");
    engine::Transform* glob = emerald.transform().Find("Model/Body/Head/Puff");
    ASSERT_NE(spew, nullptr);
    ASSERT_NE(glob, nullptr);
    EXPECT_FALSE(spew->gameObject().ActiveSelf());
    // Each switch is tried alone and turned off before the next, so neither can hide that the
    // other does nothing.
    for (const char* on : {"vomit", "emeraldAttack"}) {
        SCOPED_TRACE(on);
        a->SetBool(on, true);
        // The animator needs some frames to change state, so the check cannot follow the switch at
        // once.
        RunSeconds(0.3f);
        EXPECT_TRUE(a->IsState("spew"));
        EXPECT_TRUE(spew->gameObject().ActiveSelf());
        EXPECT_TRUE(glob->gameObject().ActiveSelf());
        // The effect's object could be active with its particles stopped, so playing is checked as
        // well.
        EXPECT_TRUE(spew->gameObject().GetComponent<engine::ParticleSystem>()->IsPlaying());
        a->SetBool(on, false);
        RunSeconds(0.3f);
        EXPECT_TRUE(a->IsState("idle"));
        EXPECT_FALSE(spew->gameObject().ActiveSelf());
        EXPECT_FALSE(glob->gameObject().ActiveSelf());
    }
    a->SetBool("lookSad", true);
    RunSeconds(0.3f);
    EXPECT_TRUE(a->IsState("sad"));
    // Fired while lookSad is still on, so the fall has to win over the drooping state and not wait
    // for idle.
    a->SetTrigger("emeraldDead");
    RunSeconds(0.3f);
    EXPECT_TRUE(a->IsState("dead"));
}

}  // namespace
}  // namespace kivalor::testing
