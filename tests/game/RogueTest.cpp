// The rogue: hidden by night (faint, slow, off its lane's list, so no dragon shoots it) and visible
// by day; each way it is found and what it becomes then; slipping past the field; standing still
// while a conversation is open; a song that does not give it away; running off while a lesson has
// the day.
#include "FieldFixture.h"

#include <algorithm>
#include <functional>

#include "battle/NightTransition.h"
#include "dragons/Defender_Crystal.h"
#include "dragons/Defender_Tornado.h"
#include "enemies/Enemy_Rogue.h"
#include "enemies/RogueRig.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "field/Defender.h"
#include "field/RogueSpotter.h"
#include "story/DialogueSystem.h"
#include "story/Tutorial.h"

namespace kivalor::testing {
namespace {

using engine::Vec3;
using Found = Enemy_Rogue::Found;

// The fixture's fields come from FieldFixture; these helpers add a night setting, a rogue placed
// on a chosen lane, and checks of the things that hiding changes: the lane's list, the body's
// alpha and the shimmer.
class RogueTest : public FieldFixture {
protected:
    // The conversation and lesson flags are static and outlive a scene, so a test that stopped
    // halfway would leave them set for the next one. They are put back before the base class takes
    // the field down.
    void TearDown() override {
        DialogueSystem::isClosed = true;
        Tutorial::isOn = false;
        FieldFixture::TearDown();
    }
    // A field by night (or by day) with the Rubies' bar.
    void LoadField(bool night) {
        // The callback adds the NightTransition while the scene is being built, so isNight is
        // already decided when a test places its rogue.
        FieldFixture::LoadField({Egg::Plant, Egg::Ruby}, 1000, [night](engine::Scene& s) {
            s.CreateObject("Night").AddComponent<NightTransition>().isNight = night;
        });
    }
    // The lane number doubles as the y coordinate. One engine step runs before the rogue is
    // returned, so callers can check its hidden state, list and speed at once.
    Enemy_Rogue& Rogue(float x, int lane) {
        const TemplateInfo* info = Templates::Find("rogue");
        EXPECT_NE(info, nullptr);
        EXPECT_TRUE(info->rogue) << "registered as a rogue: no alarm at night";
        engine::GameObject& o = Scene().Instantiate(info->prefab, Vec3{x, static_cast<float>(lane), -1});
        Enemy_Rogue& r = *o.GetComponent<Enemy_Rogue>();
        engine.Step();
        return r;
    }
    // The search goes by identity, so another soldier on the same lane does not count as this
    // rogue.
    bool Listed(const Enemy_Rogue& r) const {
        const auto& lane = spawner->enemiesOnLane[static_cast<std::size_t>(r.myLane)];
        return std::find(lane.begin(), lane.end(), &r) != lane.end();
    }
    // The torso's alpha is read as the sign for the whole body.
    static float BodyAlpha(const Enemy_Rogue& r) {
        const engine::SpriteRenderer* torso =
            r.transform().Find("Body/Torso")->gameObject().GetComponent<engine::SpriteRenderer>();
        return torso->material.GetColor(engine::Material::kColor).a;
    }
    // An empty shimmer handle counts as not shown, just like an inactive object.
    static bool ShimmerShown(const Enemy_Rogue& r) { return r.shimmer && r.shimmer->ActiveSelf(); }
};

TEST_F(RogueTest, ByNightItSneaksFaintAndSlowOutOfItsLanesList_ByDayItComesAsAnySoldier) {
    for (bool night : {true, false}) {
        SCOPED_TRACE(night ? "night" : "day");
        LoadField(night);
        // Taken before the rogue exists, so the rise of exactly one below is this rogue, hidden or
        // not.
        const int alive = spawner->enemiesAlive;
        Enemy_Rogue& r = Rogue(8, 3);
        EXPECT_EQ(r.isHidden, night);
        EXPECT_EQ(Listed(r), !night);
        EXPECT_EQ(spawner->enemiesAlive, alive + 1) << "counted alive either way";
        EXPECT_FLOAT_EQ(BodyAlpha(r), night ? Enemy_Rogue::kHiddenAlpha : 1.0f);
        EXPECT_EQ(ShimmerShown(r), night) << "the faint outline only while it sneaks";
        EXPECT_FLOAT_EQ(r.currentMoveSpeed, night ? Enemy_Rogue::kHiddenSpeed : r.baseMoveSpeed);
        // Soldiers walk towards smaller x, so the old position minus the new one is the distance
        // covered. Over one second that equals the speed, with 0.02 left for frame rounding.
        const float x = r.transform().Position().x;
        RunSeconds(1);
        EXPECT_NEAR(x - r.transform().Position().x, night ? Enemy_Rogue::kHiddenSpeed : r.baseMoveSpeed, 0.02f);
        // The night pass runs first, so the day's count of 0 also needs the night's event to be
        // gone from the captured lines.
        EXPECT_EQ(Events("rogue_hidden").size(), night ? 1u : 0u);
    }
}

TEST_F(RogueTest, NoDragonOfItsLaneNoticesAHiddenRogue_FoundItDoes) {
    struct Case {
        int kind;
        // Each kind shows that it noticed something through a field of its own class. The
        // static_cast is valid because the kind in the same row decides which class is hatched, so
        // keep the two together when adding a row.
        std::function<bool(Defender&)> noticed;
    };
    const Case cases[] = {
        {Egg::Crystal, [](Defender& d) { return static_cast<Defender_Crystal&>(d).harden; }},
        {Egg::Tornado, [](Defender& d) { return static_cast<Defender_Tornado&>(d).windIsOn; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LoadField(true);
        // The dragon stands at x 3 and the rogue starts at x 6 on the same lane 2, so hiding is
        // what keeps it from being noticed.
        Defender& dragon = Hatch(c.kind, Vec3{3, 2, -1});
        Enemy_Rogue& r = Rogue(6, 2);
        RunSeconds(1);
        EXPECT_FALSE(c.noticed(dragon)) << "hidden";
        r.RevealRogue(false, Found::Tap);
        RunSeconds(0.5);
        EXPECT_TRUE(c.noticed(dragon)) << "found";
    }
}

TEST_F(RogueTest, NoDragonShootsAHiddenRogue_OnceFoundItIsOnItsLaneAndShotAt) {
    LoadField(true);
    Hatch(Egg::Ruby, Vec3{2, 3, -1});
    Enemy_Rogue& r = Rogue(7, 3);
    const float full = r.myHealthControl->GetCurrent();
    // With a Ruby on the same lane, unchanged health after three seconds means that no fireball
    // reached the rogue.
    RunSeconds(3);
    EXPECT_TRUE(r.isHidden);
    EXPECT_FLOAT_EQ(r.myHealthControl->GetCurrent(), full) << "the Ruby never saw it";
    Click(r.transform().Position().XY());
    EXPECT_FALSE(r.isHidden);
    // The click clears isHidden at once, but the rogue joins its lane's list later, after the
    // jump. That is why this is polled and not checked straight away.
    ASSERT_TRUE(RunUntil([&] { return Listed(r); }, 2)) << "back on its lane once its jump ends";
    ASSERT_TRUE(RunUntil([&] { return r.myHealthControl->GetCurrent() < full || r.isDead; }, 4)) << "and shot at";
}

TEST_F(RogueTest, EachWayOfFindingItShowsItAndPutsItBackWhereItBelongs) {
    struct Case {
        Found how;
        bool animated;  // the "found" jump before it runs
        bool listed;    // back on its lane's list
    };
    // Being tapped, damaged or touched by an effect plays the jump; a stab or a crossing goes
    // without it. A rogue that has crossed is also the one case that stays off the lane's list.
    const Case cases[] = {
        {Found::Tap, true, true},   {Found::Damage, true, true},    {Found::Effect, true, true},
        {Found::Stab, false, true}, {Found::Crossed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Enemy_Rogue::FoundName(c.how));
        LoadField(true);
        // A stabbing rogue starts at 2.45, just to the right of the Ruby at 2, and a crossing one
        // at 0.02, just short of x 0. Both then get there by their own slow walk within the 3
        // seconds allowed below. The other ways are set off by the test, so 6, well inside the
        // field, will do.
        const float x = c.how == Found::Crossed ? 0.02f : (c.how == Found::Stab ? 2.45f : 6);
        if (c.how == Found::Stab) Hatch(Egg::Ruby, Vec3{2, 2, -1});
        Enemy_Rogue& r = Rogue(x, 2);
        engine::Trace::ClearCaptured();
        // Here the rogue is already counted, unlike in the day and night test, so the number must
        // stay the same through the reveal.
        const int alive = spawner->enemiesAlive;
        switch (c.how) {
            case Found::Tap:
                Click(r.transform().Position().XY());
                break;
            case Found::Damage:
                // The reveal is looked for after one more step, not right after the damage.
                r.myHealthControl->TakeDamage(10);
                engine.Step();
                break;
            case Found::Effect: {
                // An object with the wind's tag is handed straight to the hit handler, so no real
                // particles have to fly.
                engine::GameObject& wind = Scene().CreateObject("Wind");
                wind.SetTag("Status: Wind");
                r.OnParticleHit(wind);
                break;
            }
            case Found::Stab:
            case Found::Crossed:
                ASSERT_TRUE(RunUntil([&] { return !r.isHidden; }, 3));
                break;
        }
        ASSERT_FALSE(r.isHidden);
        const auto reveals = Events("rogue_reveal");
        ASSERT_EQ(reveals.size(), 1u);
        EXPECT_NE(reveals[0].find(std::string("\"how\":\"") + Enemy_Rogue::FoundName(c.how) + "\""), std::string::npos);
        EXPECT_FLOAT_EQ(BodyAlpha(r), 1.0f);
        EXPECT_FALSE(ShimmerShown(r));
        // The found flag is on right after an animated reveal and must be off again at the later
        // check. The wait of 1.5 seconds between the two has to outlast the jump.
        EXPECT_EQ(r.animator->GetBool(RogueRig::kFound), c.animated);
        if (c.animated) {
            EXPECT_FLOAT_EQ(r.currentMoveSpeed, 0) << "it stands for its jump";
        }
        RunSeconds(1.5);
        EXPECT_EQ(Listed(r), c.listed);
        EXPECT_FALSE(r.animator->GetBool(RogueRig::kFound));
        // A stabbing rogue stands and fights, so its running speed is checked for the other ways
        // alone.
        if (c.how == Found::Stab) {
            EXPECT_TRUE(r.isAttacking) << "it stabs the dragon it reached";
        } else if (!r.isDead) {
            EXPECT_FLOAT_EQ(r.currentMoveSpeed, r.baseMoveSpeed) << "and runs";
        }
        EXPECT_EQ(spawner->enemiesAlive, alive) << "found, it is not counted again";
        // Found once: a second tap is any soldier's tap, the reveal is not played again.
        if (!r.isDead) Click(r.transform().Position().XY());
        EXPECT_EQ(Events("rogue_reveal").size(), 1u);
    }
}

TEST_F(RogueTest, ItTakesNoStepWhileAConversationIsOpen) {
    LoadField(true);
    Enemy_Rogue& r = Rogue(8, 4);
    // Opened after the rogue has been placed, so its first step is an ordinary one. The position
    // must then stay exactly the same, and walking must resume once the flag is set back.
    DialogueSystem::isClosed = false;
    const float x = r.transform().Position().x;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(r.transform().Position().x, x);
    DialogueSystem::isClosed = true;
    RunSeconds(0.5);
    EXPECT_LT(r.transform().Position().x, x);
}

TEST_F(RogueTest, ASongWhileItSneaksShowsNoGlowUntilItIsFound_AndKeepsItsQuickening) {
    LoadField(true);
    Enemy_Rogue& r = Rogue(8, 4);
    Enemy::activateMagicBuff.Invoke();
    engine::ParticleSystem* glow = r.magicBuffParticles.Get();
    ASSERT_NE(glow, nullptr);
    // The buff is recorded although its glow is held back, which is what lets the reveal show it
    // later.
    EXPECT_TRUE(r.myHealthControl->hasBuff);
    EXPECT_FALSE(glow->IsEmitting()) << "the song would give it away";
    // The song is not played again here: the glow and the quicker pace come from the buff taken
    // while hidden. Revealed with false, the rogue has its running speed at once, while a tap
    // leaves it at 0 for the jump.
    r.RevealRogue(false, Found::Tap);
    EXPECT_TRUE(glow->IsEmitting());
    EXPECT_FLOAT_EQ(r.currentMoveSpeed, r.baseMoveSpeed * Enemy::kBuffSpeed);
    Enemy::endMagicBuff.Invoke();
    EXPECT_FLOAT_EQ(r.currentMoveSpeed, r.baseMoveSpeed) << "the song's end leaves it at its own pace";
}

TEST_F(RogueTest, FoundWhileALessonHasTheDayItRunsBackOffTheFieldAndLeavesNoMeat) {
    LoadField(true);
    Enemy_Rogue& r = Rogue(9, 4);
    // The handle turns empty when the rogue is destroyed. The plain reference would dangle, so r
    // must not be used after the wait for the handle.
    engine::Handle<Enemy_Rogue> handle = r;
    const int alive = spawner->enemiesAlive;
    Tutorial::isOn = true;
    Scene().CreateObject("Tutorial").AddComponent<Tutorial>();
    // Set a second time so that the flag is on at the reveal, whatever adding the component did to
    // it.
    Tutorial::isOn = true;
    r.RevealRogue(false, Found::Tap);
    EXPECT_FLOAT_EQ(r.transform().LocalScale().x, 1) << "turned to the right";
    EXPECT_FALSE(r.myLifeBar->ActiveSelf());
    const float x = r.transform().Position().x;
    RunSeconds(0.5);
    EXPECT_GT(r.transform().Position().x, x);
    ASSERT_TRUE(RunUntil([&] { return !handle; }, 10)) << "gone at the right edge";
    EXPECT_EQ(spawner->enemiesAlive, alive - 1);
    EXPECT_TRUE(Meat().meatDrops.empty());
    const auto gone = Events("enemy_gone");
    ASSERT_FALSE(gone.empty());
    EXPECT_NE(gone.back().find("\"how\":\"removed\""), std::string::npos);
}

TEST_F(RogueTest, TheBuiltInPlayerSeesAShimmerOnlyOnceItIsInSight) {
    LoadField(true);
    Enemy_Rogue& far = Rogue(11.2f, 1);
    engine::Vec2 at;
    EXPECT_FALSE(RogueSpotter::Choose(at)) << "too far off to be noticed";
    Enemy_Rogue& near = Rogue(RogueSpotter::kSightX - 0.5f, 5);
    ASSERT_TRUE(RogueSpotter::Choose(at));
    EXPECT_EQ(at, near.transform().Position().XY());
    near.RevealRogue(false, Found::Tap);
    // The far rogue is still hidden, as the next check confirms, so the answer is false because it
    // is out of sight and the near one is found.
    EXPECT_FALSE(RogueSpotter::Choose(at)) << "a found rogue has no shimmer";
    EXPECT_TRUE(far.isHidden);
}

}  // namespace
}  // namespace kivalor::testing
