// Particle effects: bursts and rates, lifetimes, stop-emitting against clear, playing with children,
// time scale, simulation space, determinism from the seed, copies, drawing, and hits on real
// colliders reaching OnParticleHit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/CircleCollider.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RenderSystem.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace engine;

namespace {

// Counts the particle hits its object hears, and which effect they came from.
class HitCounter : public Copyable<HitCounter> {
public:
    // Keeps the name and not the object, so the record can still be read once the effect is gone.
    void OnParticleHit(GameObject& particles) override { from.push_back(particles.Name()); }
    std::vector<std::string> from;
};

class ParticleFixture : public ::testing::Test {
protected:
    Engine engine{Engine::Bare{}};
    // Must stay below `engine`, since members are built in order of declaration and this one is
    // made by the engine. The engine itself is built bare, so the test adds the one system it
    // needs by hand.
    RenderSystem& render = engine.AddSystem<RenderSystem>();

    // A scene with one effect at the origin, set up before it starts (so playOnAwake sees the settings).
    ParticleSystem& Make(const std::function<void(ParticleSystem&)>& setup,
                         const std::function<void(Scene&)>& more = nullptr) {
        engine.LoadSceneNow(1, "particles", [&](Scene& s) {
            auto& ps = s.CreateObject("effect").AddComponent<ParticleSystem>();
            // Rate and speed are zeroed before `setup` runs, so an effect emits only what its test
            // asks for and its particles stay where they were born. The test can still override
            // both.
            ps.rateOverTime = 0;
            ps.startSpeed = 0;
            setup(ps);
            if (more) more(s);
        });
        // Looked up by name in the scene that has just been loaded. Each call loads a new scene,
        // so a test that calls Make again must go on with the new reference.
        return *engine.ActiveScene()->Find("effect")->GetComponent<ParticleSystem>();
    }
    // The half rounds to the nearest frame count, so a product just under a whole number doesn't
    // lose a frame: 0.4 s gives 24.
    void RunSeconds(float seconds) { engine.Run(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace

// A burst is a time within the cycle and a number of particles. `expected` is the number alive
// after `runFor` seconds.
struct BurstCase {
    const char* name;
    std::vector<ParticleBurst> bursts;
    bool looping;
    float duration;
    float runFor;
    std::size_t expected;
};

class ParticleBurstTest : public ParticleFixture, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(ParticleBurstTest, EmitsEachBurstOncePerCycle) {
    const BurstCase& c = GetParam();
    ParticleSystem& ps = Make([&](ParticleSystem& p) {
        p.bursts = c.bursts;
        p.looping = c.looping;
        p.duration = c.duration;
        // Outlasts the longest run of 3 s, so nothing dies and the particles alive are all those
        // emitted.
        p.startLifetime = 100;
    });
    RunSeconds(c.runFor);
    EXPECT_EQ(ps.ParticleCount(), c.expected);
}

// The looping case runs 2.5 cycles of one second, so its burst at time 0 fires at 0, 1 and 2 s: 3
// × 5 = 15. The 0.4 s case ends before the burst due at 0.5 s and sees only the first three.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleBurstTest,
    ::testing::Values(BurstCase{"AtStartOnFirstFrame", {{0, 7}}, false, 1, 1.0f / 60, 7},
                      BurstCase{"LaterBurstWaitsForItsTime", {{0, 3}, {0.5f, 4}}, false, 1, 0.4f, 3},
                      BurstCase{"BothBurstsOnce", {{0, 3}, {0.5f, 4}}, false, 1, 3.0f, 7},
                      BurstCase{"LoopingRepeatsEachCycle", {{0, 5}}, true, 1, 2.5f, 15},
                      BurstCase{"BurstPastTheDurationNeverFires", {{2, 5}}, false, 1, 3.0f, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ParticleFixture, RateOverTimeEmitsThatManyPerSecond) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 10;
        p.startLifetime = 100;
    });
    // Ten frames of 0.1 s each make one second, so a rate of 10 gives 10 particles.
    engine.Run(10, 0.1f);
    EXPECT_EQ(ps.ParticleCount(), 10u);
}

TEST_F(ParticleFixture, ParticlesDieAtTheEndOfTheirLifetimeAndTheEffectThenStops) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.bursts = {{0, 5}};
        p.looping = false;
        p.duration = 1;
        p.startLifetime = 0.5f;
    });
    RunSeconds(0.4f);
    EXPECT_EQ(ps.ParticleCount(), 5u);
    // 0.6 s in total, past the lifetime of 0.5 s but short of the one-second duration, so the
    // particles are gone while the effect still runs.
    RunSeconds(0.2f);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_TRUE(ps.IsPlaying());  // still within its duration
    // 1.1 s in total: the duration is over too, and with no particle left the effect is neither
    // playing nor alive.
    RunSeconds(0.5f);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleFixture, RandomLifetimeStaysWithinItsRange) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.bursts = {{0, 200}};
        p.startLifetime = MinMaxFloat(0.5f, 1.0f);
    });
    // One frame is enough for the burst to fire, which makes the drawn lifetimes readable.
    engine.Step();
    for (const auto& p : ps.Particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
    }
    // With the frame before it, this is about 0.47 s, just under the shortest lifetime of 0.5 s,
    // so all 200 must still be there. The next run goes to about 1.07 s, past the longest.
    RunSeconds(0.45f);
    EXPECT_EQ(ps.ParticleCount(), 200u);
    RunSeconds(0.6f);
    EXPECT_EQ(ps.ParticleCount(), 0u);
}

TEST_F(ParticleFixture, StopEmittingLetsParticlesAgeOutWhileClearRemovesThem) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> act;
        // `emptyAtOnce` is checked straight after the action with no frame in between;
        // `emitsAfter` says whether new particles keep coming.
        bool emptyAtOnce;
        bool emitsAfter;
    };
    const Case cases[] = {
        {"stop emitting", [](ParticleSystem& p) { p.Stop(); }, false, false},
        {"stop and clear", [](ParticleSystem& p) { p.Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear); },
         true, false},
        {"clear only", [](ParticleSystem& p) { p.Clear(); }, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& ps = Make([](ParticleSystem& p) {
            p.rateOverTime = 120;  // two a frame
            p.startLifetime = 1;
        });
        // Half the lifetime, so particles have built up and none has died of age when the action
        // comes.
        RunSeconds(0.5f);
        ASSERT_GT(ps.ParticleCount(), 10u);
        std::size_t before = ps.ParticleCount();
        c.act(ps);
        EXPECT_EQ(ps.ParticleCount() == 0, c.emptyAtOnce);
        EXPECT_EQ(ps.IsEmitting(), c.emitsAfter);
        if (!c.emptyAtOnce) {
            EXPECT_EQ(ps.ParticleCount(), before);
            EXPECT_TRUE(ps.IsAlive());
        }
        engine.Step();
        // Clearing alone leaves the effect emitting, so one frame later it has particles again.
        // After a plain stop the old ones are still ageing.
        EXPECT_EQ(ps.ParticleCount() > 0, c.emitsAfter || !c.emptyAtOnce);
        // Longer than the one-second lifetime: whatever was alive at the action is gone by now, so
        // particles seen here are new ones.
        RunSeconds(1.1f);
        EXPECT_EQ(ps.ParticleCount() > 0, c.emitsAfter);
        EXPECT_EQ(ps.IsAlive(), c.emitsAfter);
    }
}

TEST_F(ParticleFixture, PlayAndStopReachTheEffectsBelowWhenAsked) {
    ParticleSystem& parent = Make([](ParticleSystem& p) { p.playOnAwake = false; },
                                  [](Scene& s) {
                                      // Made as a child of the effect, which is what brings it
                                      // within reach of the parent's Play and Stop.
                                      GameObject& child = s.CreateObject("sparks", s.Find("effect"));
                                      child.AddComponent<ParticleSystem>().playOnAwake = false;
                                  });
    ParticleSystem& child = *engine.ActiveScene()->Find("sparks")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(parent.IsPlaying());
    // Passing false limits the call to this effect. Without an argument it reaches the children
    // too, even when the parent is already playing, as the second Play shows.
    parent.Play(false);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop(false);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleFixture, PausedGameFreezesEffectsUnlessTheyRunOnRealTime) {
    ParticleSystem& scaled = Make(
        [](ParticleSystem& p) {
            p.rateOverTime = 60;
            p.startLifetime = 100;
        },
        [](Scene& s) {
            auto& real = s.CreateObject("menu sparkle").AddComponent<ParticleSystem>();
            real.rateOverTime = 60;
            real.startLifetime = 100;
            real.useUnscaledTime = true;
        });
    ParticleSystem& unscaled = *engine.ActiveScene()->Find("menu sparkle")->GetComponent<ParticleSystem>();
    RunSeconds(0.5f);
    Time::SetTimeScale(0);
    engine.Step();  // the new scale takes hold from this frame on
    // Both counts are taken after the frame that puts the new scale in force, so particles emitted
    // before the freeze don't blur the comparison.
    std::size_t frozen = scaled.ParticleCount();
    std::size_t running = unscaled.ParticleCount();
    RunSeconds(0.5f);
    EXPECT_EQ(scaled.ParticleCount(), frozen);
    // Half a second at 60 a second brings about 30 new particles; 20 leaves room for rounding at
    // the edges.
    EXPECT_GT(unscaled.ParticleCount(), running + 20);
    // The time scale is static, so a zero left here could freeze the tests that run after this
    // one.
    Time::SetTimeScale(1);
}

TEST_F(ParticleFixture, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesFollowIt) {
    for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
        SCOPED_TRACE(space == ParticleSpace::World ? "world" : "local");
        ParticleSystem& ps = Make([&](ParticleSystem& p) {
            p.bursts = {{0, 1}};
            p.startLifetime = 10;
            p.simulationSpace = space;
        });
        engine.Step();
        // Moved only after the particle was born at the origin. A world-space particle stays at 0,
        // a local one is drawn 3 to the right with its emitter.
        ps.transform().SetPosition({3, 0, 0});
        engine.Step();
        DrawList frame;
        render.BuildFrame(*engine.ActiveScene(), frame);
        ASSERT_EQ(frame.items.size(), 1u);
        float x = 0;
        // Averages the six vertices of the quad's two triangles. The two corners they share count
        // twice, but they lie opposite each other, so the mean is still the centre.
        for (std::uint32_t i = 0; i < 6; ++i) x += frame.vertices[frame.items[0].firstVertex + i].x / 6;
        EXPECT_NEAR(x, space == ParticleSpace::World ? 0.0f : 3.0f, 1e-4f);
    }
}

TEST_F(ParticleFixture, TheSameSeedReplaysTheSameParticles) {
    auto run = [&](std::uint64_t seed) {
        // Seeded before the effect is made, so that every draw from its creation on comes from the
        // same sequence.
        Random::Seed(seed);
        ParticleSystem& ps = Make([](ParticleSystem& p) {
            p.rateOverTime = 50;
            // Speed, size and the place on the circle are all drawn at random, so a different seed
            // has plenty to show itself in.
            p.startSpeed = MinMaxFloat(1, 4);
            p.startSize = MinMaxFloat(0.1f, 0.3f);
            p.shape.kind = ParticleShape::Kind::Circle;
            p.shape.radius = 1;
            p.gravityModifier = 0.5f;
        });
        RunSeconds(0.5f);
        std::vector<float> out;
        for (const auto& p : ps.Particles()) {
            out.push_back(p.position.x);
            out.push_back(p.position.y);
            out.push_back(p.startSize);
        }
        return out;
    };
    std::vector<float> first = run(42);
    // Two empty lists would be equal as well, so without this the comparison below could pass with
    // no particles at all.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

TEST_F(ParticleFixture, ACopyOfAPlayingEffectStartsAfresh) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.rateOverTime = 30;
        p.startLifetime = 10;
    });
    RunSeconds(0.5f);
    ASSERT_GT(ps.ParticleCount(), 0u);
    // Copied while particles are in the air: the settings come along, the particles don't.
    GameObject& copy = engine.ActiveScene()->Instantiate(ps.gameObject(), Vec3{1, 0, 0});
    auto* c = copy.GetComponent<ParticleSystem>();
    EXPECT_EQ(c->ParticleCount(), 0u);
    EXPECT_TRUE(c->IsPlaying());  // it plays on creation like the original did
    EXPECT_FLOAT_EQ(c->rateOverTime, 30);
    // At 30 a second three frames are worth 1.5 particles, enough for at least one.
    engine.Run(3);
    EXPECT_GT(c->ParticleCount(), 0u);
}

TEST_F(ParticleFixture, LiveParticlesAreDrawnAsOneItemWithAQuadEach) {
    ParticleSystem& ps = Make([](ParticleSystem& p) {
        p.bursts = {{0, 4}};
        p.startLifetime = 1;
        p.startColor = Color(1, 0, 0);
        // Colour keys come first, then alpha keys. White leaves the start colour red, and alpha
        // falls from 1 to 0 over the one-second life, so it is near 0.5 after the half second run
        // below.
        p.colorOverLifetime = Gradient({{Color::White(), 0}}, {{1, 0}, {0, 1}});  // fades out
        p.sortingOrder = 7;
    });
    RunSeconds(0.5f);
    DrawList frame;
    render.BuildFrame(*engine.ActiveScene(), frame);
    ASSERT_EQ(frame.items.size(), 1u);
    // Two triangles a particle, so four particles make 24 vertices in a single item.
    EXPECT_EQ(frame.items[0].vertexCount, 6 * ps.ParticleCount());
    EXPECT_EQ(frame.items[0].order, 7);
    // Red sits in the highest byte and alpha in the lowest. The alpha tolerance of 0.03 covers a
    // frame's difference in age, which is 1/60 of the life.
    std::uint32_t rgba = frame.vertices[frame.items[0].firstVertex].rgba;
    EXPECT_EQ(rgba >> 24, 255u);  // red
    EXPECT_NEAR(static_cast<float>(rgba & 0xFF) / 255.0f, 0.5f, 0.03f);  // half faded
}

// `mask` has one bit per layer. `hits` is how many the target heard of, `left` how many particles
// are alive after one second.
struct HitCase {
    const char* name;
    std::uint32_t mask;
    float lifetimeLoss;
    float bounce;
    std::size_t hits;
    std::size_t left;
};

class ParticleHitTest : public ParticleFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ParticleHitTest, HitsReachTheColliderObjectNamingTheEffect) {
    // Three particles fly straight up into a round target two units above.
    const HitCase& c = GetParam();
    ParticleSystem& ps = Make(
        [&](ParticleSystem& p) {
            p.bursts = {{0, 3}};
            // Three times the length of the run, so a particle missing at the end was killed by
            // its hit and not by age.
            p.startLifetime = 3;
            p.startSpeed = 5;
            p.startSize = 0.1f;
            p.shape.kind = ParticleShape::Kind::Cone;
            // With no angle and no radius the cone becomes a single line straight up. The target's
            // lower edge is at 1.5, which a speed of 5 reaches in about 0.3 s.
            p.shape.angle = 0;
            p.shape.radius = 0;
            p.collision.enabled = true;
            p.collision.collidesWith = c.mask;
            p.collision.lifetimeLoss = c.lifetimeLoss;
            p.collision.bounce = c.bounce;
        },
        [](Scene& s) {
            GameObject& target = s.CreateObject("target");
            // Matches the bit 1u << 3 in the cases; a mask of 1u << 5 misses it.
            target.SetLayer(3);
            target.transform().SetPosition({0, 2, 0});
            target.AddComponent<CircleCollider>(0.5f);
            target.AddComponent<HitCounter>();
        });
    RunSeconds(1.0f);
    const auto& from = engine.ActiveScene()->Find("target")->GetComponent<HitCounter>()->from;
    EXPECT_EQ(from.size(), c.hits);
    for (const std::string& name : from) EXPECT_EQ(name, "effect");
    EXPECT_EQ(ps.ParticleCount(), c.left);
}

// A lifetime loss of 1 kills on the first hit, while 0 with full bounce sends the particles back
// down, alive and clear of the target. Where the mask leaves the layer out they fly through: no
// hits, and three left.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleHitTest,
    ::testing::Values(HitCase{"EachHitCountsAndKills", 0xFFFFFFFFu, 1, 0, 3, 0},
                      HitCase{"BouncedParticlesHitOnceAndLive", 1u << 3, 0, 1, 3, 3},
                      HitCase{"OtherLayersAreNotHit", 1u << 5, 1, 0, 0, 3}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ParticleFixture, AHitHandlerMayClearTheEffectMidWalk) {
    class Clearer : public Copyable<Clearer> {
    public:
        void OnParticleHit(GameObject& particles) override {
            ++hits;
            // Empties the effect's particles from inside the hit that is being reported, while the
            // effect is still going through them.
            particles.GetComponent<ParticleSystem>()->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
        }
        int hits = 0;
    };
    ParticleSystem& ps = Make(
        [](ParticleSystem& p) {
            p.bursts = {{0, 20}};
            p.startLifetime = 3;
            p.collision.enabled = true;
            p.shape.kind = ParticleShape::Kind::Point;
        },
        [](Scene& s) { s.CreateObject("wall").AddComponent<CircleCollider>(5.0f); });
    // The first frames run without a handler, so the burst is out and its particles are still
    // there when the handler is added.
    engine.Run(3);
    EXPECT_EQ(engine.ActiveScene()->Find("wall")->GetComponent<Clearer>(), nullptr);
    engine.ActiveScene()->Find("wall")->AddComponent<Clearer>();
    engine.Run(2);
    // The first hit clears the effect, and the other nineteen particles must not be reported after
    // that. The stop also ends emission, so the second frame adds nothing.
    EXPECT_EQ(engine.ActiveScene()->Find("wall")->GetComponent<Clearer>()->hits, 1);
    EXPECT_EQ(ps.ParticleCount(), 0u);
}
