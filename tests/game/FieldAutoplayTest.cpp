// The built-in player: it acts only through the pointer, as a person would, taking meat drops and
// ripe plants, planting on the back column first and answering each soldier's lane with a Ruby.
#include "FieldFixture.h"

#include "combat/Boss.h"
#include "combat/Enemy.h"
#include "dragons/Defender_Emerald.h"
#include "enemies/BurningGround.h"
#include "enemies/Enemy_Chemist.h"
#include "enemies/MagicShield.h"
#include "field/FieldAutoplay.h"
#include "field/MeatDrop.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Sets up a field with chosen dragons, enemies and meat, lets FieldAutoplay play it for a few
// seconds and checks what came of it. PlayUntil alternates the player's turn with an engine step
// until a condition holds or the time is up. Results are read from the field (positions, points,
// counts) and from captured trace events, matched by fragments of their text. The table tests load
// a field per case and then reset the player, which is reached through static calls and so
// outlives the field. Walking enemies get a move speed of 0, so each stays at the distance its
// case gives.
class FieldAutoplayTest : public FieldFixture {
protected:
    // Serves the tests that load a single field and do not reset again. The table tests need a
    // further reset after each LoadField.
    void SetUp() override {
        FieldFixture::SetUp();
        FieldAutoplay::Reset();
    }
    // Counts 60 frames to the second, so 6 seconds is at most 360 turns. The condition is tested
    // before each turn, so one that already holds plays nothing, and once more after the last
    // step, so a result that arrives in the final frame still counts.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (long f = 0; f < std::lround(seconds * 60); ++f) {
            if (done()) return true;
            // The player goes first, so the step that follows runs the frame with the pointer
            // input it has just given.
            FieldAutoplay::Frame();
            engine.Step();
        }
        return done();
    }
    // A meat drop whose meat lies at `at` (an enemy fell just beside it).
    MeatDrop& DropAt(Vec2 at) {
        // The call hands nothing back, so the new drop has to be found in the list afterwards.
        Meat().CreateMeatDrop(at);
        for (auto& h : Meat().meatDrops) {
            // Skips empty handles, drops not in use and drops an earlier call returned. Without
            // the last check a second call would return the first drop again and move it.
            if (!h || h->free || std::find(made.begin(), made.end(), h.Get()) != made.end()) continue;
            made.push_back(h.Get());
            h->meatRect->SetWorldPosition({at, 0});
            return *h;
        }
        // An ASSERT macro returns nothing from the function around it and so cannot stand in one
        // that returns a reference; this records the failure and lets the function go on.
        ADD_FAILURE() << "no drop was laid";
        return *Meat().meatDrops.front();
    }
    // The drops DropAt has already returned, in order of creation. The pointers do not own them;
    // the list serves just to tell a new drop from the earlier ones.
    std::vector<MeatDrop*> made;
    // The steam machine away between two visits, off the field: its day, not its shots.
    void MachineAway() {
        engine::GameObject& o = Scene().Instantiate(Templates::Find("boss")->prefab, Vec3{Boss::kOffFieldX, 3, 0});
        Boss& boss = *o.GetComponent<Boss>();
        // Both fields are set by hand, so no visit has to be played first. The cool down of 1000
        // is far above the 2 seconds for which the cases with a machine play.
        boss.isRetreating = true;
        boss.coolDownTimer = 1000;
    }
    // Compares the whole position, z included, so a dragon still running between two squares is on
    // neither. Squares for dragons are written with z -1.
    bool DefenderOn(int kind, Vec3 square) {
        for (Defender* d : All<Defender>()) {
            if (d->myDefenderType == kind && d->transform().Position() == square) return true;
        }
        return false;
    }
};

TEST_F(FieldAutoplayTest, ItTakesMeatDropsAndRipePlantsThroughThePointer) {
    // The second argument is the meat to start with. From 0, the sum awaited below needs the
    // drop's value and the plant's together.
    LoadField({Egg::Plant, Egg::Ruby}, 0);
    Meat().CreateMeatDrop({7, 2});
    engine::GameObject& o = Scene().Instantiate(Templates::Find("meat_plant")->prefab, Vec3{1, 4, -1});
    MeatPlant& plant = *o.GetComponent<MeatPlant>();
    // Shortened so that the plant ripens well inside the 6 seconds.
    plant.growthTime = 1;
    ASSERT_TRUE(PlayUntil([&] { return Meat().currentPoints >= MeatDrop::kMeatValue + plant.pointsPerMeat; }, 6));
    // The loop stops at the first frame that reaches the sum, so equality also catches a pickup
    // that paid more than once on the way there.
    EXPECT_EQ(Meat().currentPoints, MeatDrop::kMeatValue + plant.pointsPerMeat);
}

TEST_F(FieldAutoplayTest, ItLeavesAMeatDropThatAButtonCoversAndTakesTheOthers) {
    // One drop under the meat plant's egg button, one half under it, one in the open. A tap on the
    // first would press the button instead of picking the meat, again at every decision.
    LoadField({Egg::Plant, Egg::Ruby}, 0);
    // The button lives in screen coordinates and the drop in the field's, so its centre is
    // converted through the camera; XY drops the depth.
    const Vec2 button = engine::Camera::Main()->ScreenToWorldPoint(Button(Egg::Plant).myButton->ScreenCenter()).XY();
    MeatDrop& covered = DropAt(button);
    MeatDrop& edge = DropAt(button + Vec2{0.55f, -0.55f});
    MeatDrop& open = DropAt({7, 2});
    engine::Trace::ClearCaptured();
    // A condition that never holds plays the full 5 seconds, or 300 frames. Stopping once the
    // other two drops are picked would miss a later tap on the covered one.
    PlayUntil([] { return false; }, 5);
    EXPECT_TRUE(open.picked);
    EXPECT_TRUE(edge.picked) << "a drop half under a button is tapped where it shows";
    EXPECT_FALSE(covered.picked);
    std::size_t taps = 0;
    // Counts taps instead of pickups, because a tap on the covered drop would land on the button
    // and leave the drop itself unchanged. The two visible drops account for one tap each.
    for (const std::string& e : Events("autoplay")) taps += e.find("tap meat") != std::string::npos ? 1 : 0;
    EXPECT_EQ(taps, 2u) << "the covered drop is never tapped";
}

TEST_F(FieldAutoplayTest, ItPlantsOnTheBackColumnFirstAndPutsARubyWhereASoldierComes) {
    // The starting meat pays for exactly one plant, so the first planting shows which square the
    // player prefers.
    LoadField({Egg::Plant, Egg::Ruby}, DefenderTuning::Current().Of(Egg::Plant).cost);
    ASSERT_TRUE(PlayUntil([&] { return GridController::plantCount == 1; }, 6));
    // The lanes used here run from 1 to 5 and the back column is x 1, which makes lane 3 the
    // middle.
    EXPECT_EQ(All<MeatPlant>().front()->transform().Position(), (Vec3{1, 3, -1})) << "the middle of the back column";
    engine::GameObject& soldier = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{11, 4, 0});
    soldier.GetComponent<Enemy>()->baseMoveSpeed = 0;
    // Given after the soldier stands on lane 4, so the player cannot spend it before there is a
    // threat to answer. The Ruby is expected at x 2, one square in front of the back column.
    Meat().AddPoints(DefenderTuning::Current().Of(Egg::Ruby).cost);
    ASSERT_TRUE(PlayUntil([&] { return DefenderOn(Egg::Ruby, {2, 4, -1}); }, 8)) << FieldAutoplay::LastAction();
    EXPECT_EQ(GridController::plantCount, 1) << "the threatened lane came before more plants";
}

TEST_F(FieldAutoplayTest, ItSendsTheEmeraldThroughTheBarAtTheLaneWhereItDoesMostGood) {
    // The colour goes into Defender_Emerald::crystalUpgd and comes back as "color" in the trace.
    // An attack is matched by a fragment, so a case can leave out the x when just the lane
    // matters.
    struct Case {
        const char* name;
        int colour;
        std::vector<Vec2> soldiers;
        const char* attack;  // the traced attack, or nullptr for none
    };
    // In the first case lane 2 holds three soldiers against one on lane 4, and the attack starts
    // at x 5, one square before the nearest at 6. In the second, four on lane 5 beat three on lane
    // 2. With colour 0 it lands at x 6, by the soldier at 6.2. A lone soldier draws it at x 2 but
    // not at x 8, and even three together draw nothing from x 10 on.
    const Case cases[] = {
        {"a crowd is swept", -1, {{6, 2}, {7, 2}, {8, 2}, {7, 4}}, "\"x\":5,\"y\":2,\"color\":-1"},
        {"the larger crowd wins", 1, {{6, 2}, {7, 2}, {8, 2}, {5, 5}, {6, 5}, {7, 5}, {8, 5}}, "\"y\":5,\"color\":1"},
        {"red aims at the nearest", 0, {{6.2f, 3}, {7, 3}, {8, 3}}, "\"x\":6,\"y\":3,\"color\":0"},
        {"one past the Rubies", -1, {{2, 1}}, "\"y\":1,\"color\":-1"},
        {"one far off is left to the Rubies", -1, {{8, 1}}, nullptr},
        {"soldiers still off the field", -1, {{10, 2}, {10.5f, 2}, {11, 2}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Meat for a single Emerald, so a case that expects an attack can ask for exactly one.
        LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald}, DefenderTuning::Current().Of(Egg::Emerald).cost);
        FieldAutoplay::Reset();
        Defender_Emerald::crystalUpgd = c.colour;
        for (Vec2 at : c.soldiers) {
            engine::GameObject& soldier = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{at, 0});
            soldier.GetComponent<Enemy>()->baseMoveSpeed = 0;
        }
        // Stops at the first attack. A case that expects none plays its whole 3 seconds, which
        // gives the player time to make the mistake.
        PlayUntil([] { return !Events("emerald_attack").empty(); }, 3);
        auto attacks = Events("emerald_attack");
        if (c.attack == nullptr) {
            // The text after an expectation is evaluated just when it fails, and this one fails
            // when there is an attack, so front() has an element to return.
            EXPECT_TRUE(attacks.empty()) << attacks.front();
        } else {
            ASSERT_EQ(attacks.size(), 1u) << FieldAutoplay::LastAction();
            EXPECT_NE(attacks[0].find(c.attack), std::string::npos) << attacks[0];
        }
        // The colour is static and no fixture owns it, so it would otherwise carry over into
        // whatever test runs next.
        Defender_Emerald::crystalUpgd = -1;
    }
}

TEST_F(FieldAutoplayTest, ItLaysACrystalDragonInFrontOfACrowdShortOfTheSoldiers) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, Vec3>> dragons;
        std::vector<Vec2> soldiers;
        const char* egg;  // the traced egg, or nullptr for none
    };
    // With the Ruby at x 2 and soldiers from x 8, the egg belongs at 2 + 1 = 3. With the Ruby at 5
    // and the nearest soldier at 7.2, it belongs at 6, still short of him. The cases without an
    // egg each change one thing: a single soldier, a Crystal already at x 4, or soldiers beyond x
    // 10.
    const Case cases[] = {
        {"a crowd: one square ahead of the Ruby", {{Egg::Ruby, {2, 3, -1}}}, {{8, 3}, {9, 3}}, "\"x\":3,\"y\":3"},
        {"short of the nearest soldier", {{Egg::Ruby, {5, 2, -1}}}, {{7.2f, 2}, {8, 2}}, "\"x\":6,\"y\":2"},
        {"one soldier is no crowd", {{Egg::Ruby, {2, 3, -1}}}, {{8, 3}}, nullptr},
        {"its lane has one already", {{Egg::Ruby, {2, 4, -1}}, {Egg::Crystal, {4, 4, -1}}}, {{8, 4}, {9, 4}}, nullptr},
        {"soldiers still off the field", {{Egg::Ruby, {2, 1, -1}}}, {{10.8f, 1}, {11, 1}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadField({Egg::Plant, Egg::Ruby, Egg::Crystal}, DefenderTuning::Current().Of(Egg::Crystal).cost);
        // These dragons are put on the field directly and cost no meat, so the full price of a
        // Crystal is left for the player.
        for (const auto& [kind, square] : c.dragons) Hatch(kind, square);
        FieldAutoplay::Reset();
        // Cleared after the dragons are hatched, so the events read below come from the play and
        // not from the set-up.
        engine::Trace::ClearCaptured();
        for (Vec2 at : c.soldiers) {
            engine::GameObject& soldier = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{at, 0});
            soldier.GetComponent<Enemy>()->baseMoveSpeed = 0;
        }
        // Any kind of egg is traced as "egg", and the meat could also go on another kind, so only
        // the crystal ones are picked out by their "kind" field.
        auto crystalEggs = [] {
            std::vector<std::string> out;
            for (const std::string& e : Events("egg")) {
                if (e.find("\"kind\":\"crystal\"") != std::string::npos) out.push_back(e);
            }
            return out;
        };
        PlayUntil([&] { return !crystalEggs().empty(); }, 3);
        auto eggs = crystalEggs();
        if (c.egg == nullptr) {
            EXPECT_TRUE(eggs.empty()) << eggs.front();
        } else {
            ASSERT_EQ(eggs.size(), 1u) << FieldAutoplay::LastAction();
            EXPECT_NE(eggs[0].find(c.egg), std::string::npos) << eggs[0];
        }
    }
}

TEST_F(FieldAutoplayTest, ItPutsATornadoInFrontOfTheRubiesWhereAnArcherOrAStrongWalkerComes) {
    // The enemy names the prefab to build, while asTemplate is the id written onto it afterwards.
    // The two differ for the archer, which is built from the soldier's prefab.
    struct Case {
        const char* name;
        const char* enemy;
        const char* asTemplate;  // the template id the spawner would have given it
        bool tornadoThereAlready;
        bool placed;
    };
    const Case cases[] = {
        {"a knight", "knight", "knight", false, true},
        {"an archer", "soldier", "archer", false, true},
        {"a plain soldier is the Rubies'", "soldier", "soldier", false, false},
        {"a lane with its Tornado", "knight", "knight", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadField({Egg::Plant, Egg::Ruby, Egg::Tornado}, DefenderTuning::Current().Of(Egg::Tornado).cost);
        FieldAutoplay::Reset();
        Hatch(Egg::Ruby, {2, 3, -1});
        // Stands at x 5, away from the x 3 where a new one would go, so the check of that square
        // cannot mistake it for one the player has laid.
        if (c.tornadoThereAlready) Hatch(Egg::Tornado, {5, 3, -1});
        // The result of Find is dereferenced on the next line, so an unknown id has to stop the
        // test here.
        ASSERT_TRUE(Templates::Has(c.enemy));
        engine::GameObject& o = Scene().Instantiate(Templates::Find(c.enemy)->prefab, Vec3{9, 3, 0});
        Enemy& e = *o.GetComponent<Enemy>();
        e.baseMoveSpeed = 0;
        // The archer and the plain soldier are the same prefab at the same place and differ in
        // this id alone, yet one calls for a Tornado and the other does not. The id must be set
        // before the player's first turn.
        e.templateId = c.asTemplate;
        PlayUntil([&] { return DefenderOn(Egg::Tornado, {3, 3, -1}); }, 5);
        // One comparison serves both outcomes: a Tornado missing where it is wanted fails, and so
        // does one laid where the lane should be left alone.
        EXPECT_EQ(DefenderOn(Egg::Tornado, {3, 3, -1}), c.placed) << FieldAutoplay::LastAction();
    }
}

TEST_F(FieldAutoplayTest, ItDragsADragonOutOfAChemistsMarkOrHerFireToTheNearestSafeSquare) {
    // The back column is x 1, so an x of 0 can stand for "none" without hiding a real square.
    struct Case {
        const char* name;
        Vec3 fireAt;  // none when x is 0
        Vec3 markAt;  // none when x is 0
        Vec3 expected;
    };
    // The Ruby starts on (3, 2). With danger on its own square, x 2 and x 4 are equally near and
    // it goes to 2, towards the cave. With 2 burning as well, it goes to 4. A fire at (5, 4) does
    // not touch it, so it stays.
    const Case cases[] = {
        {"a burning square", {3, 2, 0}, {}, {2, 2, -1}},
        {"her mark", {}, {3, 2, 0}, {2, 2, -1}},
        {"the square towards the cave burning too", {2, 2, 0}, {3, 2, 0}, {4, 2, -1}},
        {"a fire elsewhere", {5, 4, 0}, {}, {3, 2, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no meat the player cannot lay an egg, which leaves the pointer free for the drag.
        LoadField({Egg::Plant, Egg::Ruby}, 0);
        FieldAutoplay::Reset();
        Defender& ruby = Hatch(Egg::Ruby, {3, 2, -1});
        if (c.fireAt.x != 0) {
            engine::GameObject& fire = Scene().CreateObject("Fire");
            fire.transform().SetPosition(c.fireAt);
            fire.AddComponent<BurningGround>().burning = true;
        }
        if (c.markAt.x != 0) {
            engine::GameObject& o = Scene().Instantiate(Templates::Find("chemist")->prefab, Vec3{11, 2, 0});
            auto& chemist = *o.GetComponent<Enemy_Chemist>();
            chemist.baseMoveSpeed = 0;
            // The mark is made by hand, its square and its visible sprite together, so the case
            // does not depend on when the chemist would choose a target.
            chemist.target = c.markAt.XY();
            chemist.targetSprite.Get()->SetActive(true);
        }
        // Waits for the end of the run as well as its start, or the position would be read between
        // two squares. Where the Ruby should stay, this never holds and the full 4 seconds pass.
        PlayUntil([&] { return ruby.transform().Position() != Vec3{3, 2, -1} && !ruby.isMoving; }, 4);
        EXPECT_EQ(ruby.transform().Position(), c.expected) << FieldAutoplay::LastAction();
    }
}

// The wizards: the Emerald's flames kill what has no shield and pass a shield by, and a lane frozen by
// the blue wizard's spike stops nobody; on the machine's day they wait for the machine.
TEST_F(FieldAutoplayTest, ItSendsTheEmeraldAtAWizardWithoutItsShieldAndNeverAtAShieldedOne) {
    struct Case {
        const char* name;
        bool shieldBurst;
        std::vector<Vec2> soldiers;
        bool frozenRuby;     // a Ruby frozen at (2, 4)
        const char* attack;  // the traced attack, or nullptr for none
        bool machine = false;  // the steam machine's day
        float wizardX = 2.2f;  // past every Ruby, or up the grid
    };
    // The wizard stands on lane 3, so "y":3 means the flames went to it and another lane means
    // they went to soldiers. The lone soldier at (8, 4) draws them when the Ruby on his lane is
    // frozen and is left alone when it is awake. On the machine's day a bare wizard draws nothing,
    // while three soldiers on lane 5 still do.
    const Case cases[] = {
        {"its shield burst: the flames go to it", true, {}, false, "\"y\":3"},
        {"its shield burst up the grid: the flames still", true, {}, false, "\"y\":3", false, 6.2f},
        {"shielded, past the Rubies: no flames", false, {}, false, nullptr},
        {"shielded, with a crowd on another lane: the crowd", false, {{6, 1}, {7, 1}, {8, 1}}, false, "\"y\":1"},
        {"one soldier on a frozen lane, far up the grid", false, {{8, 4}}, true, "\"y\":4"},
        {"the same soldier, the lane's Ruby awake: left to it", false, {{8, 4}}, false, nullptr},
        {"its shield burst up the grid on the machine's day: kept for the machine", true, {}, false, nullptr, true,
         6.2f},
        {"a crowd on the machine's day: the crowd still", false, {{6, 5}, {7, 5}, {8, 5}}, false, "\"y\":5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadField({Egg::Plant, Egg::Ruby, Egg::Emerald}, DefenderTuning::Current().Of(Egg::Emerald).cost);
        // Hatched apart from the others to keep a reference for the freeze. With the four below,
        // each lane has one Ruby at x 2.
        Defender& ruby = Hatch(Egg::Ruby, {2, 4, -1});
        for (int lane : {1, 2, 3, 5}) Hatch(Egg::Ruby, {2, static_cast<float>(lane), -1});
        // Sets the flag alone. Freeze() would start a sequence that thaws the dragon by itself.
        ruby.isFrozen = c.frozenRuby;
        FieldAutoplay::Reset();
        engine::Trace::ClearCaptured();
        engine::GameObject& wizard = Scene().Instantiate(Templates::Find("wizard_red")->prefab, Vec3{c.wizardX, 3, 0});
        wizard.GetComponent<Enemy>()->baseMoveSpeed = 0;
        if (c.machine) MachineAway();
        for (Vec2 at : c.soldiers) {
            engine::GameObject& soldier = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{at, 0});
            soldier.GetComponent<Enemy>()->baseMoveSpeed = 0;
        }
        // The wizard gets its first frame before the shield is switched off, so its own set-up
        // cannot come after the switch. The player has had no turn yet and first decides with the
        // shield as the case wants it.
        engine.Step();
        if (c.shieldBurst) wizard.GetComponentInChildren<MagicShield>()->isOn = false;
        PlayUntil([] { return !Events("emerald_attack").empty(); }, 2);
        auto attacks = Events("emerald_attack");
        if (c.attack == nullptr) {
            EXPECT_TRUE(attacks.empty()) << attacks.front();
        } else {
            ASSERT_EQ(attacks.size(), 1u) << FieldAutoplay::LastAction();
            EXPECT_NE(attacks[0].find(c.attack), std::string::npos) << attacks[0];
        }
    }
}

// Rubies while a wizard is about: every lane gets one (a wizard hit comes back on the emptiest) but
// on the machine's day, and a blue wizard's frozen lane gets a fresh one just left of it.
TEST_F(FieldAutoplayTest, ItCoversEveryLaneWhileAWizardLivesAndShootsBehindTheBlueOnesSpike) {
    struct Case {
        const char* name;
        const char* wizard;  // a template, or nullptr for none
        Vec3 wizardAt;
        std::vector<Vec3> rubies;
        bool frozen;      // every Ruby frozen
        const char* egg;  // the traced egg, or nullptr for none
        bool machine = false;  // the steam machine's day
    };
    // Leaves lane 1 empty. The two lists built from it add a Ruby there, then a second one on lane
    // 2, at x 3.
    const std::vector<Vec3> lanes2to5 = {{2, 2, -1}, {2, 3, -1}, {2, 4, -1}, {2, 5, -1}};
    std::vector<Vec3> everyLane = lanes2to5;
    everyLane.push_back({2, 1, -1});
    std::vector<Vec3> twoOnLane2 = everyLane;
    twoOnLane2.push_back({3, 2, -1});
    // The red wizard stands on lane 5, yet the egg goes to lane 1, the one without a Ruby. The
    // blue one hovers at x 6.3 on lane 2, and the egg goes to x 5. There, two frozen Rubies or a
    // single awake one still call for another, while two awake are enough.
    const Case cases[] = {
        {"a wizard off the field: the empty lane first", "wizard_red", {11.2f, 5, 0}, lanes2to5, false,
         "\"x\":2,\"y\":1"},
        {"no wizard: the empty lane waits for its soldier", nullptr, {}, lanes2to5, false, nullptr},
        {"a blue wizard over frozen Rubies: one just left of it", "wizard_blue", {6.3f, 2, 0}, twoOnLane2, true,
         "\"x\":5,\"y\":2"},
        {"one Ruby awake on its lane: a second one", "wizard_blue", {6.3f, 2, 0}, everyLane, false,
         "\"x\":5,\"y\":2"},
        {"two awake: none more", "wizard_blue", {6.3f, 2, 0}, twoOnLane2, false, nullptr},
        {"a wizard off the field on the machine's day: the empty lane waits", "wizard_red", {11.2f, 5, 0}, lanes2to5,
         false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Ruby is the one egg on offer, so any "egg" event below is a Ruby's and needs no
        // filter by kind.
        LoadField({Egg::Ruby}, DefenderTuning::Current().Of(Egg::Ruby).cost);
        std::vector<Defender*> rubies;
        for (Vec3 square : c.rubies) rubies.push_back(&Hatch(Egg::Ruby, square));
        FieldAutoplay::Reset();
        engine::Trace::ClearCaptured();
        if (c.wizard != nullptr) {
            engine::GameObject& wizard = Scene().Instantiate(Templates::Find(c.wizard)->prefab, c.wizardAt);
            wizard.GetComponent<Enemy>()->baseMoveSpeed = 0;
        }
        if (c.machine) MachineAway();
        engine.Step();
        // Written in every case, false included, and after the first step, so the player's first
        // turn finds the Rubies exactly as the case describes them.
        for (Defender* d : rubies) d->isFrozen = c.frozen;
        PlayUntil([] { return !Events("egg").empty(); }, 2);
        auto eggs = Events("egg");
        if (c.egg == nullptr) {
            EXPECT_TRUE(eggs.empty()) << eggs.front();
        } else {
            // The first egg is the one that matters, as it shows which lane the player put before
            // the rest.
            ASSERT_FALSE(eggs.empty()) << FieldAutoplay::LastAction();
            EXPECT_NE(eggs[0].find(c.egg), std::string::npos) << eggs[0];
        }
    }
}

}  // namespace
}  // namespace kivalor::testing
