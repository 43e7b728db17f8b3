// The wizards: where each colour casts (the red's block of squares, the blue's lane, the green's
// three strikes), when they cast at all, the teleport a hit sets off and where it ends, and the
// spells themselves: the fire on its block, the ice spike freezing the dragons of its lane, the
// lightning on its spot; the magic shield they carry.
#include "FieldFixture.h"

#include <set>
#include <string>

#include "content/WizardTemplates.h"
#include "enemies/Enemy_Spell_Fire.h"
#include "enemies/Enemy_Spell_Ice.h"
#include "enemies/Enemy_Spell_Lightning.h"
#include "enemies/Enemy_Wizard.h"
#include "enemies/MagicShield.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/FieldLayers.h"
#include "field/WizardAutoplay.h"
#include "progression/CrystalManager.h"

namespace kivalor::testing {
namespace {

using engine::Vec3;
using Type = Enemy_Wizard::WizardType;

// Each test loads the field, places dragons and a wizard with these helpers, then either calls one
// of the wizard's methods directly or runs game time until an event or a state shows up. The
// helpers put things into the current scene, so LoadField comes before them in every test that
// uses them.
class WizardTest : public FieldFixture {
protected:
    // A wizard standing at x on a lane, too tough to fall while a test runs, its spell far off.
    Enemy_Wizard& Wizard(Type type, float x, int lane) {
        // The wizard's type, as a number, is the index into kIds, so the table and the enum must
        // keep the same order.
        const TemplateInfo* info = Templates::Find(WizardTemplates::kIds[static_cast<int>(type)]);
        EXPECT_NE(info, nullptr);
        engine::GameObject& o = Scene().Instantiate(info->prefab, Vec3{x, static_cast<float>(lane), 0});
        auto& health = *o.GetComponent<HealthControl>();
        // Maximum and current health are raised together. Hits of 5 or 50 barely count against a
        // million, while the test that wants the wizard dead deals two million.
        health.maxHealth = health.currentHealth = 1e6f;
        auto& w = *o.GetComponent<Enemy_Wizard>();
        w.baseMoveSpeed = 0;
        // Tests that need the wizard to cast by itself lower this again, to 0.5 or 0.3; the others
        // call the choice of target by hand.
        w.spellCooldown = 1000;
        return w;
    }
    // A dragon that does not shoot (the field has no enemy on its lane list to aim at but the wizard).
    Defender& Dragon(float x, int lane) { return Hatch(Egg::Ruby, Vec3{x, static_cast<float>(lane), -1}); }
    static float HealthOf(const Defender& d) { return d.GetComponent<HealthControl>()->currentHealth; }
    engine::GameObject& Spell(const engine::Prefab& prefab, Vec3 at) { return Scene().Instantiate(prefab, at); }
    // The spell tests take the prefab from a wizard of the right colour, parked at x 10 on lane 5,
    // and place the spell themselves without waiting for a cast.
    static const engine::Prefab& SpellOf(const Enemy_Wizard& w) { return w.spellPrefab; }
};

// A corner is the middle of a block of two by two squares, so 2.5, 2.5 covers columns 2 and 3 on
// lanes 2 and 3. Dragons at 2, 2 and 3, 2 are also both covered from 2.5, 1.5, and the higher
// corner wins. In the tie, corners at x 0.5, 1.5, 3.5 and 4.5 each hold two dragons, and 4.5 is
// taken as the rightmost.
TEST_F(WizardTest, TheRedWizardAimsAtTheCornerWithTheMostDragonsTheRightmostAndHighestFirst) {
    struct Case {
        const char* what;
        std::vector<engine::Vec2> dragons;
        bool casts;
        engine::Vec2 corner;
    };
    const Case cases[] = {
        {"one dragon: the first corner round it from the upper right", {{3, 3}}, true, {3.5f, 3.5f}},
        {"two side by side beat one alone", {{2, 2}, {3, 2}, {5, 5}}, true, {2.5f, 2.5f}},
        {"a tie of two blocks: the larger x wins", {{1, 1}, {1, 2}, {4, 4}, {4, 5}}, true, {4.5f, 4.5f}},
        {"a dragon right of column 5 is out of reach", {{7, 3}}, false, {}},
        {"a full block of four", {{2, 4}, {3, 4}, {2, 5}, {3, 5}, {5, 1}}, true, {2.5f, 4.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField();
        for (engine::Vec2 d : c.dragons) Dragon(d.x, static_cast<int>(d.y));
        Enemy_Wizard& w = Wizard(Type::Red, 9, 3);
        engine.Step();
        w.ChooseSpellLocation_Red();
        EXPECT_EQ(w.readyToCast, c.casts);
        EXPECT_EQ(w.isAttacking, c.casts) << "it stays on its feet when there is nothing to burn";
        // The marker, readyToCast and isAttacking go together: with no dragon in reach none of the
        // three may be left set.
        EXPECT_EQ(w.showSpellArea.Get() != nullptr, c.casts);
        if (c.casts) {
            EXPECT_FLOAT_EQ(w.spellLocation.x, c.corner.x);
            EXPECT_FLOAT_EQ(w.spellLocation.y, c.corner.y);
        }
    }
}

TEST_F(WizardTest, ACastNeedsADragonOnTheFieldAndTheCooldownStopsPastTheGrid) {
    LoadField();
    Scene().Instantiate(Templates::Find("meat_plant")->prefab, Vec3{1, 3, -1});
    Enemy_Wizard& w = Wizard(Type::Blue, 8, 3);
    w.spellCooldown = 0.5f;
    // Three times the cooldown of 0.5, so a cast held back only by the timer would have come by
    // now.
    RunSeconds(1.5);
    EXPECT_TRUE(Events("wizard_cast").empty()) << "a meat plant is no dragon";
    // The dragon stands on lane 2 and the wizard on lane 3: a dragon anywhere lets it cast, but
    // the ice still starts at column 1 of the wizard's lane.
    Dragon(4, 2);
    ASSERT_TRUE(RunUntil([] { return !Events("spell").empty(); }, 3));
    EXPECT_NE(Events("spell")[0].find("\"type\":\"ice\""), std::string::npos);
    EXPECT_NE(Events("spell")[0].find("\"x\":1.0,\"y\":3.0"), std::string::npos) << "along its own lane";

    // Past the field's edge the timer holds still.
    w.hasCrossedGrid = true;
    // A value above zero and below the cooldown, so that counting in either direction would show
    // after the direct call to WalkConditions.
    w.spellCooldownTimer = 0.2f;
    w.WalkConditions();
    EXPECT_FLOAT_EQ(w.spellCooldownTimer, 0.2f);
}

// There are always three markers. One dragon gives one strike on it and two on random squares, two
// give two and one, and five give three strikes on dragons and none spare.
TEST_F(WizardTest, TheGreenWizardStrikesEachDragonOnceAndMakesUpThreeStrikesOnRandomSquares) {
    for (int dragons : {1, 2, 5}) {
        SCOPED_TRACE(dragons);
        LoadField();
        std::vector<Vec3> at;
        for (int i = 0; i < dragons; ++i)
            at.push_back(Dragon(static_cast<float>(2 + i), 1 + i % 5).transform().Position());
        Enemy_Wizard& w = Wizard(Type::Green, 9, 3);
        engine.Step();
        w.ChooseSpellLocation_Green();
        ASSERT_EQ(w.greenSpellTarget.size(), 3u);
        int onDragons = 0;
        for (auto& h : w.greenSpellTarget) {
            const Vec3 p = h->transform().Position();
            bool onOne = false;
            // Exact comparison works because a strike on a dragon takes the dragon's own
            // coordinates, which are whole numbers here.
            for (const Vec3& d : at) onOne = onOne || (p.x == d.x && p.y == d.y);
            if (onOne) {
                ++onDragons;
            } else {
                EXPECT_TRUE(p.x >= 1 && p.x <= 5 && p.y >= 1 && p.y <= 5 && p.x == std::floor(p.x)) << "a square";
            }
        }
        // This also keeps the random strikes off the dragons: a spare one landing on a dragon's
        // square would push the count above the expected number.
        EXPECT_EQ(onDragons, std::min(dragons, 3));
    }
}

// Lanes are compared by their number of dragons, and the highest one wins a tie. With a single
// dragon on lane 5, lanes 1 to 4 are all empty and 4 is chosen; with two on each of lanes 2 to 5,
// only lane 1 is left.
TEST_F(WizardTest, AHitThroughTheShieldSendsItAwayToTheLaneWithTheFewestDragonsShieldWhole) {
    struct Case {
        const char* what;
        std::vector<engine::Vec2> dragons;
        int lane;
    };
    const Case cases[] = {
        {"an empty field: the top lane", {}, 5},
        {"the top lane taken: the next one down", {{2, 5}}, 4},
        {"every lane but the first taken twice", {{2, 2}, {3, 2}, {2, 3}, {3, 3}, {2, 4}, {3, 4}, {2, 5}, {3, 5}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField();
        for (engine::Vec2 d : c.dragons) Dragon(d.x, static_cast<int>(d.y));
        Enemy_Wizard& w = Wizard(Type::Red, 8, 3);
        engine.Step();
        auto& health = *w.GetComponent<HealthControl>();
        MagicShield& shield = *w.magicShield;
        // Exactly the shield's full strength, so nothing is left over to reach the wizard and the
        // next hit is the first to touch its own health.
        health.TakeDamage(shield.maxHealth);  // breaks the shield, nothing more
        EXPECT_FALSE(shield.isOn);
        EXPECT_FALSE(w.isOnTeleport) << "the shield took the whole hit";
        health.TakeDamage(50);
        EXPECT_TRUE(w.isOnTeleport);
        EXPECT_EQ(Events("teleport").size(), 1u);
        // Lane 3 is where the wizard was placed; the lists are indexed by lane number directly.
        const auto& lane3 = spawner->enemiesOnLane[3];
        EXPECT_TRUE(std::none_of(lane3.begin(), lane3.end(), [&](auto& h) { return h.Get() == &w; }))
            << "no dragon aims at it while it is away";
        // The three stages add up to 4.2 seconds. At 4.1 it must still be away, and the wait below
        // allows until about 4.4, which pins the length from both sides.
        RunSeconds(4.1);
        EXPECT_TRUE(w.isOnTeleport) << "0.2 s to vanish, 3 away, 1 to come back";
        ASSERT_TRUE(RunUntil([&] { return !w.isOnTeleport; }, 0.3));
        EXPECT_EQ(w.myLane, c.lane);
        EXPECT_FLOAT_EQ(w.transform().Position().x, Enemy_Wizard::kReappearX);
        EXPECT_TRUE(shield.isOn);
        EXPECT_FLOAT_EQ(shield.shieldHealth, shield.maxHealth);
        // It has to be listed again on the lane it arrives on, which may differ from the one it
        // left, or the dragons there would not aim at it.
        const auto& now = spawner->enemiesOnLane[static_cast<std::size_t>(c.lane)];
        EXPECT_TRUE(std::any_of(now.begin(), now.end(), [&](auto& h) { return h.Get() == &w; }));
    }
}

TEST_F(WizardTest, AHitDuringTheCastTakesTheSpellAwayAndItCastsSoonAfterItIsBack) {
    LoadField();
    Dragon(3, 3);
    Enemy_Wizard& w = Wizard(Type::Red, 8, 3);
    w.spellCooldown = 0.3f;
    engine.Step();
    // One point left makes two small hits enough: the first uses up the shield, the second reaches
    // the wizard.
    w.magicShield->shieldHealth = 1;
    // This is the stretch between choosing the target and releasing the spell. The hit must land
    // here for the test to show that the cast is called off.
    ASSERT_TRUE(RunUntil([&] { return w.isAttacking && w.readyToCast; }, 2));
    EXPECT_NE(w.showSpellArea.Get(), nullptr);
    auto& health = *w.GetComponent<HealthControl>();
    health.TakeDamage(5);  // the shield
    health.TakeDamage(5);
    EXPECT_TRUE(w.isOnTeleport);
    EXPECT_FALSE(w.isAttacking);
    engine.Step();
    EXPECT_EQ(w.showSpellArea.Get(), nullptr) << "its marker went with it";
    EXPECT_TRUE(Events("spell").empty());
    // Seven seconds cover the 4.2 of the teleport and leave under three for the new cast.
    ASSERT_TRUE(RunUntil([&] { return !Events("spell").empty(); }, 7)) << "its cooldown was over already";
}

TEST_F(WizardTest, TheFireBurnsEverythingOnItsBlockOnceAndNothingBeyond) {
    LoadField();
    Defender& in1 = Dragon(2, 2);
    Defender& in2 = Dragon(3, 3);
    Defender& out1 = Dragon(4, 3);
    Defender& out2 = Dragon(2, 4);
    Enemy_Wizard& w = Wizard(Type::Red, 10, 5);
    engine.Step();
    const float full = HealthOf(in1);
    const float damage = SpellOf(w).Valid() ? 150.0f : 0;
    engine::GameObject& fire = Spell(SpellOf(w), {2.5f, 2.5f, -1});
    ASSERT_TRUE(RunUntil([] { return !Events("spell_hit").empty(); }, 3)) << "the fireball comes down";
    // The wait above ends at the first hit. This extra moment lets the second dragon's hit arrive,
    // and would let a repeated one show up in the count of two.
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(HealthOf(in1), full - damage);
    EXPECT_FLOAT_EQ(HealthOf(in2), full - damage);
    EXPECT_FLOAT_EQ(HealthOf(out1), full);
    EXPECT_FLOAT_EQ(HealthOf(out2), full);
    EXPECT_EQ(Events("spell_hit").size(), 2u);
    EXPECT_TRUE(fire.GetComponent<Enemy_Spell_Fire>()->explosion->ActiveSelf());

    // Over an empty block it still bursts and shakes the camera, and takes nothing.
    engine::Trace::ClearCaptured();
    // This block covers columns 4 and 5 on lanes 0 and 1, clear of the nearest dragon at 4, 3.
    // With no hit to wait for, the explosion becoming active marks the landing.
    engine::GameObject& empty = Spell(SpellOf(w), {4.5f, 0.5f, -1});
    ASSERT_TRUE(RunUntil([&] { return empty.GetComponent<Enemy_Spell_Fire>()->explosion->ActiveSelf(); }, 3));
    EXPECT_TRUE(Events("spell_hit").empty());
}

TEST_F(WizardTest, TheIceSpikeHurtsAndFreezesTheDragonsOfItsLaneOnlyAndStopsAtTheEdge) {
    LoadField();
    Defender& a = Dragon(2, 3);
    Defender& b = Dragon(6, 3);
    Defender& other = Dragon(4, 4);
    Enemy_Wizard& w = Wizard(Type::Blue, 10, 5);
    engine.Step();
    const float full = HealthOf(a);
    engine::GameObject& ice = Spell(SpellOf(w), {1, 3, 0});
    // The spell was placed by hand, so the test also sets its end, using the wizard's own
    // constant.
    Scene().Destroy(ice, Enemy_Wizard::kIceLifetime);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(HealthOf(a), full - 100);
    EXPECT_FLOAT_EQ(HealthOf(b), full - 100);
    EXPECT_TRUE(a.isFrozen);
    EXPECT_TRUE(b.isFrozen);
    EXPECT_FLOAT_EQ(HealthOf(other), full) << "another lane";
    EXPECT_FALSE(other.isFrozen);
    EXPECT_EQ(Events("freeze").size(), 2u);
    const auto sounds = Events("sfx");
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const std::string& e) { return e.find("dragonFreeze") != std::string::npos; }),
              2)
        << "each freeze crackles";
    auto& spell = *ice.GetComponent<Enemy_Spell_Ice>();
    EXPECT_TRUE(spell.stop);
    // The spike has passed the dragon at x 6 by now, yet must not have gone beyond the stopping
    // point.
    EXPECT_LE(spell.spike->transform().Position().x, Enemy_Spell_Ice::kStopX);
    // Seven seconds since the spike set out, so a freeze of five seconds has run out.
    RunSeconds(4);
    EXPECT_FALSE(a.isFrozen) << "five seconds";
}

TEST_F(WizardTest, ALightningStrikeHurtsTheDragonOnItsSpotAndNothingOnAnEmptySquare) {
    LoadField();
    Defender& hit = Dragon(3, 2);
    Defender& near = Dragon(4, 2);
    Enemy_Wizard& w = Wizard(Type::Green, 10, 5);
    engine.Step();
    const float full = HealthOf(hit);
    Spell(SpellOf(w), hit.transform().Position());
    // An empty square, for which no hit may be recorded: the single event counted below belongs to
    // the dragon at 3, 2.
    Spell(SpellOf(w), {2, 5, 0});
    RunSeconds(0.1);
    EXPECT_LT(HealthOf(hit), full);
    EXPECT_FLOAT_EQ(HealthOf(near), full);
    EXPECT_EQ(Events("spell_hit").size(), 1u);
}

// Red has day 18, blue day 22 and green day 26. Red on 22 and blue on 18 show that another
// colour's day does not count.
TEST_F(WizardTest, OnlyTheDayOfItsColourAwardsACrystal) {
    struct Case {
        Type type;
        int day;
        bool awards;
    };
    const Case cases[] = {{Type::Red, 18, true},   {Type::Red, 22, false},  {Type::Blue, 22, true},
                          {Type::Blue, 18, false}, {Type::Green, 26, true}, {Type::Green, 15, false}};
    for (const Case& c : cases) EXPECT_EQ(Enemy_Wizard::AwardsCrystal(c.type, c.day), c.awards) << c.day;
}

TEST_F(WizardTest, EachWizardsHatWearsTheMarkOfItsColourUntinted) {
    // By shape as well as colour: the flame, the snowflake and the bolt of the crystals they leave.
    LoadField();
    std::set<std::string> seen;
    for (Type type : {Type::Red, Type::Blue, Type::Green}) {
        const int i = static_cast<int>(type);
        Enemy_Wizard& w = Wizard(type, 8, 1 + i);
        const engine::Transform* emblem = w.transform().Find("Body/Head/Hat/Emblem");
        ASSERT_NE(emblem, nullptr) << i;
        const auto* picture = emblem->gameObject().GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(picture != nullptr && picture->sprite != nullptr) << i;
        // The type's number indexes kMarkSprites just as it does kIds, so both tables follow the
        // order of the enum.
        EXPECT_EQ(picture->sprite->name, CrystalManager::kMarkSprites[i]);
        EXPECT_EQ(picture->color, engine::Color::White()) << "the mark keeps its own white and ink";
        seen.insert(picture->sprite->name);
    }
    // Comparing with the table alone would pass if it named one picture twice; the set shows that
    // the three differ.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(WizardTest, AWizardLeavesNoMeatAndItsMarkersGoWithIt) {
    LoadField();
    Dragon(2, 2);
    Enemy_Wizard& w = Wizard(Type::Green, 8, 3);
    engine.Step();
    w.ChooseSpellLocation_Green();
    // The handles are copied out because the wizard's own list cannot be read once it is gone. A
    // handle gives null when its object has been destroyed.
    std::vector<engine::Handle<engine::GameObject>> markers = w.greenSpellTarget;
    const std::size_t drops = Meat().meatDrops.size();
    // With the shield off the blow goes straight to the wizard's health, and two million is twice
    // what it has.
    w.magicShield->isOn = false;
    w.GetComponent<HealthControl>()->TakeDamage(2e6f);
    RunSeconds(1);
    for (auto& m : markers) EXPECT_EQ(m.Get(), nullptr);
    EXPECT_EQ(Meat().meatDrops.size(), drops);
}

// Spread returns false to leave the usual choice alone, and fills in the square when it returns
// true.
TEST_F(WizardTest, TheBuiltInPlayerSpreadsItsDragonsOnlyWhileAWizardIsInSight) {
    LoadField();
    Dragon(2, 3);
    Dragon(3, 3);
    auto free = [](engine::Vec2 at) {
        return engine::Physics::OverlapPoint(at, 1u << FieldLayers::kDefenderSquare) == nullptr;
    };
    engine::Vec2 square;
    EXPECT_FALSE(WizardAutoplay::Spread(4, 2, 6, free, square)) << "no wizard: the usual choice";
    // At x 10.8 the wizard exists but does not count as in sight; moved to 9 it does.
    Enemy_Wizard& w = Wizard(Type::Red, 10.8f, 1);
    engine.Step();
    EXPECT_FALSE(WizardAutoplay::Spread(4, 2, 6, free, square)) << "not in sight yet";
    w.transform().SetPosition({9, 1, 0});
    ASSERT_TRUE(WizardAutoplay::Spread(4, 2, 6, free, square));
    // The dragons at 2, 3 and 3, 3 both touch squares 2 and 3 of lane 4, and the second also
    // touches square 4. Square 5 is the first with none beside it.
    EXPECT_EQ(square, (engine::Vec2{5, 4})) << "the first square of lane 4 with no dragon round it";
    EXPECT_EQ(WizardAutoplay::Crowd({2, 4}), 2);
}

}  // namespace
}  // namespace kivalor::testing
