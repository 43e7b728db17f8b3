// Trigger physics: which pairs meet, when begin and stay are heard and by whom, what callbacks may
// do to the world, overlap queries, collider placement under scale, and the motion of bodies.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/Body2D.h"
#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// One log shared by all listeners, in the order the callbacks arrive, so an expected list checks
// who heard what and also who heard it first. It outlives each test, so whoever compares it must
// clear it beforehand.
std::vector<std::string> gHeard;

// Writes what its object hears: "<object> begin <other object>".
class Listener : public Copyable<Listener> {
public:
    void OnTriggerBegin(Collider& other) override { Note("begin", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnParticleHit(GameObject& particles) override { gHeard.push_back(Name() + " particle " + particles.Name()); }
    // The wording is a contract with the expected strings throughout the tests: the hearing
    // object's name, the event, then the name of the other collider's object.
    void Note(const char* what, Collider& other) { gHeard.push_back(Name() + " " + what + " " + other.Name()); }
};

// Runs an action the first time its object hears a contact begin.
class OnFirstBegin : public Component {
public:
    explicit OnFirstBegin(std::function<void(Collider&)> a) : action(std::move(a)) {}
    void OnTriggerBegin(Collider& other) override {
        // The flag keeps the action from repeating when a pair begins again. In the disabling test
        // below, a meets b a second time after b is re-enabled; without the flag b would be
        // switched off once more.
        if (!done) action(other);
        done = true;
    }
    std::function<void(Collider&)> action;
    bool done = false;
};

// Each test gets its own bare engine with one physics world and an empty scene. Tests add boxes,
// step the engine and compare what the listeners wrote.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        gHeard.clear();
        // Layer rules, layer names and gravity belong to Physics rather than to an engine, so a
        // new engine doesn't bring fresh ones. They are reset both here and in TearDown, which
        // keeps one test's rules out of the next.
        Physics::ResetSettings();
        Log::SetQuiet(true);
        world = &engine.AddSystem<PhysicsWorld>();
        engine.LoadSceneNow(1, "physics", [](Scene&) {});
    }
    void TearDown() override {
        Physics::ResetSettings();
        Log::SetQuiet(false);
    }
    // Looks the active scene up on each call, so it needs the scene that SetUp loads.
    Scene& S() { return *engine.ActiveScene(); }
    // A listening object with a box at a position.
    GameObject& Box(const std::string& name, Vec3 at, Vec2 size = {1, 1}, bool trigger = true) {
        GameObject& o = S().CreateObject(name);
        o.transform().SetPosition(at);
        // With the default 1 x 1 size a box reaches 0.5 either side of its position, so two of
        // them overlap while their centres are less than 1 apart.
        o.AddComponent<BoxCollider>(size).isTrigger = trigger;
        o.AddComponent<Listener>();
        return o;
    }
    // Clears the log before stepping, so the result holds just this one step. Anything heard in
    // earlier engine.Step() or engine.Run() calls is dropped.
    std::vector<std::string> StepAndTake() {
        gHeard.clear();
        engine.Step();
        return gHeard;
    }
    Engine engine{Engine::Bare{}};
    // Not owned: it points at the system held by the engine above, and is used to count contacts.
    PhysicsWorld* world = nullptr;
};

using Heard = std::vector<std::string>;

TEST_F(PhysicsTest, OverlappingTriggers_BeginOnce_ThenStayEveryStep) {
    Box("a", {0, 0});
    Box("b", {0.5f, 0});
    // Both sides hear the contact, and the object created earlier hears it first.
    EXPECT_EQ(StepAndTake(), (Heard{"a begin b", "b begin a"}));
    EXPECT_EQ(StepAndTake(), (Heard{"a stay b", "b stay a"}));
    EXPECT_EQ(StepAndTake(), (Heard{"a stay b", "b stay a"}));
}

TEST_F(PhysicsTest, TimeScaleZero_NoContactsAndNoMotion_ThenTheContactStays) {
    Box("a", {0, 0});
    GameObject& b = Box("b", {0.5f, 0});
    auto& body = b.AddComponent<Body2D>(BodyType::Kinematic);
    // At 1/60 s a step this is 0.01 units per step, so b drifts from 0.5 to about 0.53 during the
    // test and never leaves a. Any change in what is heard therefore comes from the time scale.
    body.SetVelocity({0.6f, 0});
    engine.Step();
    Time::SetTimeScale(0);
    engine.Step();  // the scale takes effect from the next frame
    // Read after the step above because that frame still runs at the old scale and moves b once
    // more.
    Vec3 pausedAt = b.transform().Position();
    EXPECT_EQ(StepAndTake(), Heard{});
    EXPECT_EQ(StepAndTake(), Heard{});
    EXPECT_EQ(b.transform().Position(), pausedAt);
    Time::SetTimeScale(1);
    engine.Step();  // the scale takes effect from the next frame
    // Hearing stay and not begin shows that the paused steps kept the contact instead of dropping
    // it.
    EXPECT_EQ(StepAndTake(), (Heard{"a stay b", "b stay a"}));
}

// One row of the filter table: the first three flags set up the pair, and meet is the expected
// outcome.
struct PairCase {
    const char* name;
    bool aTrigger;
    bool bTrigger;
    bool layersMeet;
    bool meet;
};
// GoogleTest finds this overload by its name and signature and prints the case's name in failures
// instead of the raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class PairFilterTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairFilterTest, MeetOnlyWithATriggerAndMatchingLayers) {
    const PairCase& p = GetParam();
    Box("a", {0, 0}, {1, 1}, p.aTrigger).SetLayer(8);
    Box("b", {0.5f, 0}, {1, 1}, p.bTrigger).SetLayer(9);
    // Set as (9, 8) but read back as (8, 9), which checks that the rule doesn't depend on the
    // order of the two layers.
    Physics::SetLayerCollision(9, 8, p.layersMeet);
    EXPECT_EQ(Physics::GetLayerCollision(8, 9), p.layersMeet);
    Heard expected = p.meet ? Heard{"a begin b", "b begin a"} : Heard{};
    EXPECT_EQ(StepAndTake(), expected);
}

// One trigger is enough, on either side. Two solids stay quiet even on layers that meet, and
// layers kept apart silence even two triggers.
INSTANTIATE_TEST_SUITE_P(Pairs, PairFilterTest,
                         ::testing::Values(PairCase{"BothTriggers", true, true, true, true},
                                           PairCase{"TriggerAndSolid", true, false, true, true},
                                           PairCase{"SolidAndTrigger", false, true, true, true},
                                           PairCase{"BothSolid", false, false, true, false},
                                           PairCase{"LayersKeptApart", true, true, false, false}),
                         [](const auto& c) { return std::string(c.param.name); });

// a ends at x = 0.5 exactly where b starts, and at y = 0.5 where c starts, while b and c share
// just the corner (0.5, 0.5). Touching without shared area isn't a contact.
TEST_F(PhysicsTest, EdgeToEdgeSquares_DoNotMeet) {
    Box("a", {0, 0});
    Box("b", {1, 0});
    Box("c", {0, 1});
    EXPECT_EQ(StepAndTake(), Heard{});
}

TEST_F(PhysicsTest, PairsAreHeardInCreationOrder_WhateverTheirPlace) {
    // Created a, b, c but laid out c, b, a from left to right.
    Box("a", {0.6f, 0});
    Box("b", {0.3f, 0});
    Box("c", {0.0f, 0});
    // Pairs are ordered by the creation of their first member, then of their second. A sweep that
    // reported them by x position would start with b and c instead.
    EXPECT_EQ(StepAndTake(), (Heard{"a begin b", "b begin a", "a begin c", "c begin a", "b begin c", "c begin b"}));
}

TEST_F(PhysicsTest, Crowd_OnLayersKeptApart_MeetsExactlyThePairsAnAllPairsCheckFinds) {
    // Boxes and circles packed on five lanes on four layers: one never meets itself, two never
    // meet each other, and a few colliders are solid. The sweep goes layer by layer; what it
    // delivers must be every overlapping pair that may meet, once, in creation order.
    Physics::SetLayerCollision(8, 8, false);
    Physics::SetLayerCollision(9, 10, false);
    // The fixed seed repeats the same crowd from run to run with a given standard library. The
    // expected list is worked out from the crowd itself, so it doesn't depend on particular
    // positions.
    std::mt19937 rng(99);
    std::uniform_real_distribution<float> x(0, 10);
    std::uniform_real_distribution<float> size(0.1f, 1.2f);
    std::vector<Collider*> all;
    for (int i = 0; i < 160; ++i) {
        GameObject& o = S().CreateObject("o" + std::to_string(i));
        o.SetLayer(8 + i % 4);
        // Lanes lie 1 unit apart while shapes are up to 1.2 high, so neighbouring lanes can
        // overlap too: two of the tallest reach 0.6 + 0.6 = 1.2 towards each other.
        o.transform().SetPosition({x(rng), static_cast<float>(i % 5), 0});
        Collider* c = nullptr;
        if (i % 3 == 0)
            c = &o.AddComponent<CircleCollider>(size(rng) / 2);
        else
            c = &o.AddComponent<BoxCollider>(Vec2{size(rng), size(rng)});
        // Every seventh collider, starting with o0, is solid. Two solids that overlap must be left
        // out, even on layers that meet.
        c->isTrigger = i % 7 != 0;
        o.AddComponent<Listener>();
        all.push_back(c);
    }
    Heard expected;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Starting at i + 1 takes each pair once with the earlier-created collider first, because
        // the list was filled in creation order. That gives the same order the world must deliver.
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Collider& a = *all[i];
            const Collider& b = *all[j];
            if (!(a.isTrigger || b.isTrigger) || !Physics::GetLayerCollision(a.LayerIndex(), b.LayerIndex())) continue;
            if (!a.WorldShape().Overlaps(b.WorldShape())) continue;
            expected.push_back(a.Name() + " begin " + b.Name());
            expected.push_back(b.Name() + " begin " + a.Name());
        }
    }
    // Each pair adds two entries, so this asks for at least 51 pairs. Without it a sparse layout
    // could pass while testing almost nothing.
    EXPECT_GT(expected.size(), 100u);  // a crowd, not a few scattered pairs
    EXPECT_EQ(StepAndTake(), expected);
}

// A way to interrupt a contact without moving anything, and its exact reverse. Both act on b,
// whose parent is the holder object.
struct BreakCase {
    const char* name;
    std::function<void(GameObject&)> breakIt;
    std::function<void(GameObject&)> restore;
};
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class ContactBreakTest : public PhysicsTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(ContactBreakTest, BrokenThenRestoredBetweenSteps_BeginsAgain) {
    Box("a", {0, 0});
    GameObject& holder = S().CreateObject("holder");
    GameObject& b = Box("b", {0.5f, 0});
    b.transform().SetParent(&holder.transform());
    // Two steps bring the pair past begin and into stay, so a begin heard later can't be the first
    // one.
    engine.Run(2);
    GetParam().breakIt(b);
    // The contact is gone at once, with no step in between. Moving a collider away behaves
    // differently: there IsTouching keeps its answer until the next step.
    EXPECT_FALSE(b.GetComponent<Collider>()->IsTouching(*S().Find("a")->GetComponent<Collider>()));
    GetParam().restore(b);
    // No step ran while the pair was broken, so comparing overlaps from step to step would have
    // given stay. Begin is heard because the break itself ended the contact.
    EXPECT_EQ(StepAndTake(), (Heard{"a begin b", "b begin a"}));
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, ContactBreakTest,
    ::testing::Values(BreakCase{"ColliderDisabled",
                                [](GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); },
                                [](GameObject& o) { o.GetComponent<Collider>()->SetEnabled(true); }},
                      BreakCase{"ObjectDeactivated", [](GameObject& o) { o.SetActive(false); },
                                [](GameObject& o) { o.SetActive(true); }},
                      BreakCase{"ParentDeactivated",
                                [](GameObject& o) { o.transform().Parent()->gameObject().SetActive(false); },
                                [](GameObject& o) { o.transform().Parent()->gameObject().SetActive(true); }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhysicsTest, PairThatMovedApartAndBack_BeginsAgain) {
    Box("a", {0, 0});
    GameObject& b = Box("b", {0.5f, 0});
    engine.Step();
    b.transform().SetPosition({5, 0});
    // Separation has to be seen by a step to end the contact, and it is silent: the listeners hear
    // nothing when a pair parts.
    EXPECT_EQ(StepAndTake(), Heard{});
    b.transform().SetPosition({0.5f, 0});
    EXPECT_EQ(StepAndTake(), (Heard{"a begin b", "b begin a"}));
}

TEST_F(PhysicsTest, DestroyingInsideACallback_IsSafe_AndTheDestroyedGoQuietAfterTheFrame) {
    GameObject& a = Box("a", {0, 0});
    Box("b", {0.5f, 0});
    Box("c", {0.2f, 0});
    // a kills whatever it meets first, and itself.
    a.AddComponent<OnFirstBegin>([&](Collider& other) {
        // Pairs come in creation order, so a meets b before c and b is the one destroyed. The
        // objects remain until the frame ends, which is why a can still destroy itself through its
        // reference on the next line.
        GameObject::Destroy(other.gameObject());
        GameObject::Destroy(a);
    });
    engine.Step();
    EXPECT_EQ(S().Find("a"), nullptr);
    EXPECT_EQ(S().Find("b"), nullptr);
    EXPECT_EQ(StepAndTake(), Heard{});  // c is alone now
    // With a and b gone, no record of their pairs may be left behind, including those they formed
    // with c.
    EXPECT_EQ(world->ContactCount(), 0u);
}

TEST_F(PhysicsTest, DisablingInsideACallback_SilencesTheRestOfThatColliderThisStep) {
    GameObject& a = Box("a", {0, 0});
    GameObject& b = Box("b", {0.5f, 0});
    Box("c", {0.2f, 0});
    // Added after the Listener, and the expected list shows a's own note is still written before b
    // falls silent.
    a.AddComponent<OnFirstBegin>([&](Collider&) { b.GetComponent<Collider>()->SetEnabled(false); });
    // a hears b first and turns b off: b's side of (a, b) and the pair (b, c) go unheard.
    EXPECT_EQ(StepAndTake(), (Heard{"a begin b", "a begin c", "c begin a"}));
    b.GetComponent<Collider>()->SetEnabled(true);
    // Only b's pairs start over. The pair (a, c) was never broken, so it goes on as stay in the
    // same step.
    EXPECT_EQ(StepAndTake(), (Heard{"a begin b", "b begin a", "a stay c", "c stay a", "b begin c", "c begin b"}));
}

TEST_F(PhysicsTest, ContactsReachTheBodysObjectToo_Once) {
    GameObject& root = S().CreateObject("root");
    // Kinematic bodies don't fall, so the parts stay where they were placed.
    root.AddComponent<Body2D>(BodyType::Kinematic);
    root.AddComponent<Listener>();
    GameObject& part = Box("part", {0, 0});
    part.transform().SetParent(&root.transform());
    GameObject& solo = Box("solo", {0.5f, 0});
    solo.AddComponent<Body2D>(BodyType::Kinematic);  // a body on the collider's own object: heard once
    EXPECT_EQ(part.GetComponent<Collider>()->AttachedBody(), root.GetComponent<Body2D>());
    // The collider's own object hears first, then the object carrying its body. solo hears part
    // and not root, because the other side is named by its collider.
    EXPECT_EQ(StepAndTake(), (Heard{"part begin solo", "root begin solo", "solo begin part"}));
}

TEST_F(PhysicsTest, AttachedBody_SkipsABodyOnItsWayOut) {
    GameObject& root = S().CreateObject("root");
    auto& outer = root.AddComponent<Body2D>();
    GameObject& part = Box("part", {0, 0});
    part.transform().SetParent(&root.transform());
    auto& own = part.AddComponent<Body2D>();
    auto& spare = part.AddComponent<Body2D>();
    Collider& c = *part.GetComponent<Collider>();
    EXPECT_EQ(c.AttachedBody(), &own);
    GameObject::Destroy(own);
    // The search passes over a body as soon as it is marked for destruction, and among several on
    // one object it takes the first still staying.
    EXPECT_EQ(c.AttachedBody(), &spare);  // destroyed at the frame's end, already out of the way
    GameObject::Destroy(spare);
    engine.Step();
    // With no body left on the part itself, the search climbs to the parent.
    EXPECT_EQ(c.AttachedBody(), &outer);
}

TEST(PhysicsStandardEngine, ContactsAreHeardWithTheStandardSystems) {
    gHeard.clear();
    // This test doesn't use the fixture, so it clears the log and the settings itself. The engine
    // is built without Bare and no PhysicsWorld is added by hand.
    Physics::ResetSettings();
    Engine engine;
    engine.LoadSceneNow(1, "standard", [](Scene& s) {
        for (float x : {0.0f, 0.5f}) {
            GameObject& o = s.CreateObject(x == 0 ? "a" : "b");
            o.transform().SetPosition({x, 0});
            // Nothing is set on the collider, so the begin expected below also relies on its
            // defaults: a trigger, large enough to overlap another 0.5 away.
            o.AddComponent<BoxCollider>();
            o.AddComponent<Listener>();
        }
    });
    engine.Step();
    EXPECT_EQ(gHeard, (Heard{"a begin b", "b begin a"}));
}

TEST_F(PhysicsTest, PartsOfOneThing_NeverMeetEachOther) {
    // Two triggers on one object, and two parts of one body: none of them hear the others.
    GameObject& lone = Box("lone", {0, 0});
    lone.AddComponent<CircleCollider>(0.5f);
    GameObject& root = S().CreateObject("root");
    root.transform().SetPosition({0, 5});
    root.AddComponent<Body2D>(BodyType::Kinematic);
    Box("head", {0, 5}).transform().SetParent(&root.transform());
    // Half a unit from the head, so the two parts do overlap and only their common body keeps them
    // from meeting.
    Box("tail", {0.5f, 5}).transform().SetParent(&root.transform());
    EXPECT_EQ(StepAndTake(), Heard{});
    // Without the body (already on its way out), the head and the tail are two things.
    GameObject::Destroy(*root.GetComponent<Body2D>());
    // The body still exists during this step, but AttachedBody already skips it, so the parts
    // count as separate at once.
    EXPECT_EQ(StepAndTake(), (Heard{"head begin tail", "tail begin head"}));
}

TEST_F(PhysicsTest, ParticleHit_ReachesTheCollidersObjectAndItsBody) {
    GameObject& root = S().CreateObject("root");
    root.AddComponent<Body2D>(BodyType::Static);
    root.AddComponent<Listener>();
    GameObject& part = Box("part", {0, 0});
    part.transform().SetParent(&root.transform());
    GameObject& fire = S().CreateObject("fire");
    // Delivered directly, without a step, so the log holds nothing but this hit. The order is the
    // same as for contacts: the collider's object, then its body's object.
    PhysicsWorld::DeliverParticleHit(*part.GetComponent<Collider>(), fire);
    EXPECT_EQ(gHeard, (Heard{"part particle fire", "root particle fire"}));
}

TEST_F(PhysicsTest, IsTouching_FollowsTheLastStep) {
    GameObject& a = Box("a", {0, 0});
    GameObject& b = Box("b", {0.5f, 0});
    GameObject& far = Box("far", {4, 0});
    auto& ca = *a.GetComponent<Collider>();
    auto& cb = *b.GetComponent<Collider>();
    EXPECT_FALSE(ca.IsTouching(cb));  // no step yet
    engine.Step();
    EXPECT_TRUE(ca.IsTouching(cb));
    EXPECT_TRUE(cb.IsTouching(ca));
    EXPECT_FALSE(ca.IsTouching(*far.GetComponent<Collider>()));
    EXPECT_FALSE(ca.IsTouching(ca));
    b.transform().SetPosition({3, 0});
    // IsTouching reports the contacts found by the last step and doesn't measure positions again.
    EXPECT_TRUE(ca.IsTouching(cb));  // until the next step
    engine.Step();
    EXPECT_FALSE(ca.IsTouching(cb));
}

// ---- queries ----

class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        // Must come first: it resets the settings and loads the scene that Box creates objects in.
        PhysicsTest::SetUp();
        Physics::SetLayerName(20, "Taken Square");
        Physics::SetLayerName(21, "Defender Body");
        Box("first", {0, 0}).SetLayer(20);
        Box("solid", {0.2f, 0}, {1, 1}, false).SetLayer(20);
        Box("body", {0.4f, 0}).SetLayer(21);
        Box("last", {0.6f, 0}).SetLayer(20);
        // Lies exactly over "first", so its absence from a result can only come from its layer.
        Box("ignored", {0, 0}).SetLayer(Physics::kIgnoreRaycastLayer);
        Box("elsewhere", {5, 5}).SetLayer(20);
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& list) {
        std::vector<std::string> out;
        for (Collider* c : list) out.push_back(c->Name());
        return out;
    }
};

TEST_F(QueryTest, AllQueries_ComeInCreationOrder_FilteredByMaskAndTriggers) {
    std::uint32_t squares = Physics::GetMask({"Taken Square"});
    EXPECT_EQ(squares, 1u << 20);
    Vec2 c{0.3f, 0};
    using Names_ = std::vector<std::string>;
    // The query box covers x from -0.2 to 0.8. Without a mask the ignore-raycast layer is left
    // out, and asking for kAllLayers below brings "ignored" back.
    EXPECT_EQ(Names(Physics::OverlapBoxAll(c, {1, 1})), (Names_{"first", "solid", "body", "last"}));
    EXPECT_EQ(Names(Physics::OverlapBoxAll(c, {1, 1}, squares)), (Names_{"first", "solid", "last"}));
    EXPECT_EQ(Names(Physics::OverlapBoxAll(c, {1, 1}, squares, false)), (Names_{"solid"}));
    EXPECT_EQ(Names(Physics::OverlapBoxAll(c, {1, 1}, Physics::kAllLayers)),
              (Names_{"first", "solid", "body", "last", "ignored"}));
    EXPECT_EQ(Names(Physics::OverlapPointAll({0.45f, 0.45f})), (Names_{"first", "solid", "body", "last"}));
    // The circle reaches left to x = 1.0. "last" ends at 1.1 and is hit, while "body" ends at 0.9
    // and isn't.
    EXPECT_EQ(Names(Physics::OverlapCircleAll({1.5f, 0}, 0.5f)), (Names_{"last"}));
    // The single-result forms return a pointer to a match, or null when there is none, as the
    // circle at (9, 9) shows.
    EXPECT_EQ(Physics::OverlapBox(c, {1, 1}, Physics::GetMask({"Defender Body"}))->Name(), "body");
    EXPECT_EQ(Physics::OverlapPoint({0.45f, 0.45f}, squares, false)->Name(), "solid");
    EXPECT_EQ(Physics::OverlapCircle({9, 9}, 1), nullptr);
}

TEST_F(QueryTest, OverlapCollider_LeavesItselfOut) {
    Collider& probe = *S().Find("body")->GetComponent<Collider>();
    EXPECT_EQ(Names(Physics::OverlapCollider(probe, Physics::GetMask({"Taken Square"}), false)),
              (std::vector<std::string>{"solid"}));
    EXPECT_EQ(Names(Physics::OverlapCollider(probe)), (std::vector<std::string>{"first", "solid", "last"}));
}

TEST_F(QueryTest, Queries_SeeTheWorldAsItIsNow_WithoutAStep) {
    S().Find("elsewhere")->transform().SetPosition({0.3f, 0});
    S().Find("first")->GetComponent<Collider>()->SetEnabled(false);
    S().Find("last")->SetActive(false);
    // "elsewhere" has moved into the middle but is still listed last, since the order follows
    // creation and not place.
    EXPECT_EQ(Names(Physics::OverlapBoxAll({0.3f, 0}, {1, 1})),
              (std::vector<std::string>{"solid", "body", "elsewhere"}));
}

TEST_F(QueryTest, UnknownLayerNames_AddNothingToAMask) {
    EXPECT_EQ(Physics::GetMask({"No Such Layer", "Defender Body"}), 1u << 21);
    EXPECT_EQ(Physics::NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(Physics::NameToLayer("Defender Body"), 21);
    EXPECT_EQ(Physics::LayerToName(21), "Defender Body");
    // Layers run from 0 to 31, one per bit of the mask. Out-of-range numbers get an empty name, a
    // refused rename and no collisions.
    EXPECT_EQ(Physics::LayerToName(32), "");
    EXPECT_FALSE(Physics::SetLayerName(32, "Overflow"));
    EXPECT_FALSE(Physics::GetLayerCollision(-1, 3));
}

TEST_F(PhysicsTest, ObjectOnALayerOutOfRange_ActsAsLayerZero) {
    Box("a", {0, 0}).SetLayer(40);
    Box("b", {0.5f, 0}).SetLayer(-3);
    Physics::SetLayerCollision(0, 0, false);
    EXPECT_EQ(StepAndTake(), Heard{});
    // The mask 1u holds only layer zero, so finding a here shows that queries treat layer 40 as
    // zero, just as contacts do.
    EXPECT_EQ(Physics::OverlapPoint({0, 0}, 1u), S().Find("a")->GetComponent<Collider>());
}

TEST_F(PhysicsTest, ColliderAtANonNumber_MeetsNothing_AndSpoilsNothingElse) {
    Box("a", {0, 0});
    // Every ordering comparison with NaN is false, which would upset any sorting by position. It
    // is created between a and b so that the test shows their pair survives it.
    Box("lost", {std::numeric_limits<float>::quiet_NaN(), 0});
    Box("b", {0.5f, 0});
    Box("huge", {0, 0}, {std::numeric_limits<float>::infinity(), 1});
    EXPECT_EQ(StepAndTake(), (Heard{"a begin b", "b begin a"}));
    EXPECT_EQ(Physics::OverlapPoint({std::numeric_limits<float>::quiet_NaN(), 0}), nullptr);
}

// ---- placement ----

struct PlacementCase {
    // One placement and the world bounds it must give. Each expected Rect is the lower corner
    // followed by width and height; the parent always sits at (10, 20).
    const char* name;
    Vec3 parentScale;
    float parentRotation;
    Vec3 scale;
    Vec2 offset;
    Rect box;     // a 2 x 1 box
    Rect circle;  // a circle of radius 0.5
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PlacementTest : public PhysicsTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementTest, CollidersFollowScaleMirrorAndTurn) {
    const PlacementCase& p = GetParam();
    GameObject& parent = S().CreateObject("parent");
    parent.transform().SetPosition({10, 20});
    parent.transform().SetLocalScale(p.parentScale);
    parent.transform().SetLocalRotationZ(p.parentRotation);
    GameObject& o = S().CreateObject("o", &parent);
    o.transform().SetLocalScale(p.scale);
    auto& box = o.AddComponent<BoxCollider>(Vec2{2, 1}, p.offset);
    auto& circle = o.AddComponent<CircleCollider>(0.5f, p.offset);
    // Compares within 1e-4, because a turn goes through floating-point trigonometry and needn't
    // land on exact values.
    auto near = [](const Rect& got, const Rect& want) {
        return std::fabs(got.x - want.x) < 1e-4f && std::fabs(got.y - want.y) < 1e-4f &&
               std::fabs(got.width - want.width) < 1e-4f && std::fabs(got.height - want.height) < 1e-4f;
    };
    EXPECT_TRUE(near(box.Bounds(), p.box))
        << box.Bounds().x << "," << box.Bounds().y << " " << box.Bounds().width << "x" << box.Bounds().height;
    EXPECT_TRUE(near(circle.Bounds(), p.circle))
        << circle.Bounds().x << "," << circle.Bounds().y << " " << circle.Bounds().width;
    Vec2 center = box.Bounds().Center();
    EXPECT_TRUE(box.OverlapPoint(center));
    // One full width from the centre is half a width past the edge. In the plain case the centre
    // is x = 11, the edge 12 and the tested point 13.
    EXPECT_FALSE(box.OverlapPoint(center + Vec2{p.box.width, 0}));
}

// The offset is scaled, mirrored and turned with the object, and a circle takes the larger of the
// two scales. Scaled by (2, 3), the centre lands at (12, 20), the box becomes 4 x 3 and the radius
// 0.5 * 3 = 1.5, so the circle is 3 wide. A quarter turn carries the offset (1, 0) to (0, 1) and
// swaps the box's sides.
INSTANTIATE_TEST_SUITE_P(
    Placements, PlacementTest,
    ::testing::Values(
        PlacementCase{"Plain", {1, 1, 1}, 0, {1, 1, 1}, {1, 0}, {10, 19.5f, 2, 1}, {10.5f, 19.5f, 1, 1}},
        PlacementCase{"Scaled", {1, 1, 1}, 0, {2, 3, 1}, {1, 0}, {10, 18.5f, 4, 3}, {10.5f, 18.5f, 3, 3}},
        PlacementCase{"Mirrored", {1, 1, 1}, 0, {-1, 1, 1}, {1, 0}, {8, 19.5f, 2, 1}, {8.5f, 19.5f, 1, 1}},
        PlacementCase{"MirroredByParent", {-2, 1, 1}, 0, {1, 1, 1}, {1, 0}, {6, 19.5f, 4, 1}, {7, 19, 2, 2}},
        PlacementCase{"QuarterTurn", {1, 1, 1}, 90, {1, 1, 1}, {1, 0}, {9.5f, 20, 1, 2}, {9.5f, 20.5f, 1, 1}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhysicsTest, BoxMeetsCircle_ByTheirTrueShapes) {
    GameObject& box = Box("box", {0, 0});
    GameObject& ball = S().CreateObject("ball");
    ball.AddComponent<CircleCollider>(0.5f);
    ball.AddComponent<Listener>();
    ball.transform().SetPosition({0.9f, 0.9f});  // bounds overlap the box's corner, the circle doesn't
    EXPECT_EQ(StepAndTake(), Heard{});
    // The nearest point of the box is (0.5, 0.3), 0.3 from the centre and within the radius.
    // Before, the corner was about 0.57 away, beyond the radius of 0.5.
    ball.transform().SetPosition({0.8f, 0.3f});
    EXPECT_EQ(StepAndTake(), (Heard{"box begin ball", "ball begin box"}));
    (void)box;
}

// ---- bodies ----

TEST_F(PhysicsTest, DynamicBody_FallsUnderGravityScaledPerBody) {
    GameObject& arrow = S().CreateObject("arrow");
    arrow.transform().SetPosition({0, 0, -1});
    auto& body = arrow.AddComponent<Body2D>();
    body.SetVelocity({6, 3});
    GameObject& feather = S().CreateObject("feather");
    feather.AddComponent<Body2D>().SetGravityScale(0.5f);
    const float dt = Time::kFrameStep;
    const int steps = 30;
    engine.Run(steps);
    // Velocity first, then position, every step.
    float vy = 3 - 9.81f * dt * steps;
    float y = 0;
    // Step i moves by the velocity that already includes i steps of gravity. Over 30 steps of 1/60
    // s this gives y of about 0.233; moving before updating the velocity would give about 0.315,
    // well outside the tolerance.
    for (int i = 1; i <= steps; ++i) y += (3 - 9.81f * dt * i) * dt;
    EXPECT_NEAR(body.Velocity().x, 6, 1e-5);
    EXPECT_NEAR(body.Velocity().y, vy, 1e-4);
    EXPECT_NEAR(arrow.transform().Position().x, 6 * dt * steps, 1e-4);
    EXPECT_NEAR(arrow.transform().Position().y, y, 1e-4);
    // The motion is two-dimensional, so the depth must come through unchanged.
    EXPECT_EQ(arrow.transform().Position().z, -1);
    EXPECT_NEAR(feather.GetComponent<Body2D>()->Velocity().y, -0.5f * 9.81f * dt * steps, 1e-4);
}

TEST_F(PhysicsTest, KinematicBody_GlidesWithoutGravityOrForces_StaticStaysPut) {
    GameObject& ball = S().CreateObject("ball");
    auto& glide = ball.AddComponent<Body2D>(BodyType::Kinematic);
    glide.SetVelocity({-10, 0});
    glide.AddForce({1000, 1000});
    GameObject& rock = S().CreateObject("rock");
    rock.transform().SetPosition({3, 3});
    auto& still = rock.AddComponent<Body2D>(BodyType::Static);
    still.SetVelocity({5, 5});
    engine.Run(60);
    // 60 steps make one second, so the body covers 10 units. The tolerance allows for rounding
    // over the repeated additions, while y is compared exactly because neither gravity nor the
    // force may touch it.
    EXPECT_NEAR(ball.transform().Position().x, -10, 1e-3);
    EXPECT_EQ(ball.transform().Position().y, 0);
    EXPECT_EQ(glide.Velocity(), (Vec2{-10, 0}));
    EXPECT_EQ(rock.transform().Position(), (Vec3{3, 3, 0}));
    EXPECT_EQ(still.Velocity(), Vec2{});
}

TEST_F(PhysicsTest, Force_ActsOverOneStepDividedByMass) {
    Physics::SetGravity({0, 0});
    GameObject& mascot = S().CreateObject("mascot");
    auto& body = mascot.AddComponent<Body2D>();
    body.SetMass(4);
    body.AddForce({200, 0});
    body.AddForce({40, 0});
    engine.Step();
    // Forces add up until the step: 200 + 40 = 240, divided by mass 4 is 60, and over 1/60 s that
    // makes a velocity of 1.
    EXPECT_NEAR(body.Velocity().x, 240.0f / 4 * Time::kFrameStep, 1e-5);
    engine.Step();  // the force is spent
    EXPECT_NEAR(body.Velocity().x, 240.0f / 4 * Time::kFrameStep, 1e-5);
}

TEST_F(PhysicsTest, Bodies_RefuseNonsenseValues) {
    GameObject& o = S().CreateObject("o");
    auto& body = o.AddComponent<Body2D>();
    // Each bad mass is ignored and the default of 1 stays, so dividing a force by the mass remains
    // well defined.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) body.SetMass(bad);
    EXPECT_EQ(body.Mass(), 1);
    body.SetVelocity({std::numeric_limits<float>::infinity(), 0});
    body.AddForce({0, std::numeric_limits<float>::quiet_NaN()});
    // A vector with one non-finite part is refused as a whole, leaving the earlier value in place.
    // Gravity below follows the same rule.
    EXPECT_EQ(body.Velocity(), Vec2{});
    EXPECT_EQ(body.PendingForce(), Vec2{});
    Physics::SetGravity({0, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(Physics::Gravity(), (Vec2{0, -9.81f}));
}

TEST_F(PhysicsTest, MakingABodyStatic_StopsIt) {
    GameObject& bomb = S().CreateObject("bomb");
    auto& body = bomb.AddComponent<Body2D>();
    body.SetVelocity({2, 2});
    engine.Step();
    body.SetType(BodyType::Static);
    // Taken right after the change of type, so any leftover velocity or gravity in the next three
    // steps would show as a difference.
    Vec3 landed = bomb.transform().Position();
    engine.Run(3);
    EXPECT_EQ(body.Velocity(), Vec2{});
    EXPECT_EQ(bomb.transform().Position(), landed);
}

TEST_F(PhysicsTest, CopiedObject_IsANewColliderWithItsOwnContacts) {
    GameObject& a = Box("a", {0, 0});
    engine.Step();
    GameObject& copy = S().Instantiate(a, Vec3{0.5f, 0, 0});
    copy.SetName("copy");
    EXPECT_NE(copy.GetComponent<Collider>()->Id(), a.GetComponent<Collider>()->Id());
    // The copy carries its own Listener, since it hears a as well. The pair starts with begin
    // because the copy's collider has a new identity.
    EXPECT_EQ(StepAndTake(), (Heard{"a begin copy", "copy begin a"}));
}

}  // namespace
