// The numeric rules: rounding, blends, curves and chance.
#include <gtest/gtest.h>

#include "engine/CallbackList.h"
#include "engine/Engine.h"
#include "engine/Mathf.h"
#include "engine/Random.h"
#include "engine/Scene.h"

using namespace engine;

TEST(MathfTest, RoundToEven_HalvesGoToTheEvenNeighbour) {
    struct Case {
        float in;
        float out;
    };
    // Exact halves go to the even side in both directions, 1.5 and 2.5 both to 2. The values 2.49
    // and 2.51 show that anything off the half goes to the nearest number.
    for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0}, Case{-1.5f, -2},
                   Case{2.49f, 2}, Case{2.51f, 3}, Case{4.0f, 4}}) {
        EXPECT_EQ(Mathf::RoundToEven(c.in), c.out) << c.in;
    }
}

TEST(MathfTest, BlendsAndCurves) {
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f) << "a blend clamps t above 1";
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(Mathf::SmootherStep(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::SmootherStep(1.0f), 1.0f);
    // The value climbs to 2 and comes back, repeating every 4: 2.5 is 0.5 past the top, so 1.5,
    // and 5 is 1 into the next round.
    EXPECT_FLOAT_EQ(Mathf::PingPong(2.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);
    // The way from (0, 0) to (3, 4) is 5 long, so a step of 1 covers a fifth of it.
    EXPECT_EQ(Mathf::MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 1.0f), (Vec2{0.6f, 0.8f}));
    EXPECT_TRUE(Vec3::Approximately({1, 2, 3}, {1, 2, 3.000001f}));
    EXPECT_FALSE(Vec3::Approximately({1, 2, 3}, {1, 2, 3.01f}));
    EXPECT_EQ((Vec3{1, 2, -1}).ToString(), "(1.0, 2.0, -1.0)");
}

TEST(RandomTest, IntegerRangesExcludeTheTop_FloatRangesIncludeBothEnds) {
    Random::Seed(42);
    // Indexed by the drawn value. With 5000 draws over five values, a miss means the range is
    // wrong and not bad luck.
    bool seen[7] = {};
    for (int i = 0; i < 5000; ++i) {
        int v = Random::Range(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 6);
        seen[v] = true;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::InsideUnitCircle().SqrLength(), 1.0f);
    }
    for (int v = 1; v < 6; ++v) EXPECT_TRUE(seen[v]) << v;
    // An empty range gives back its bottom.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(RandomTest, SameSeedSameDraws) {
    Random::Seed(7);
    int a = Random::Range(0, 1000000);
    float b = Random::Value();
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}

namespace {
class Listener : public Component {};
}  // namespace

TEST(CallbackListTest, InvokesASnapshotAndSkipsTheGone) {
    Engine engine{Engine::Bare{}};
    Listener* alive = nullptr;
    Listener* doomed = nullptr;
    engine.LoadSceneNow(1, "t", [&](Scene& s) {
        alive = &s.CreateObject("a").AddComponent<Listener>();
        doomed = &s.CreateObject("d").AddComponent<Listener>();
    });
    CallbackList list;
    std::vector<int> calls;
    // Declared ahead of the first callback, which captures it by reference and reads the key that
    // is filled in further down.
    CallbackList::Key second = 0;
    list.Add(*alive, [&] {
        calls.push_back(1);
        list.Remove(second);                        // removed during the invoke: skipped
        list.Add(*alive, [&] { calls.push_back(9); });  // added during the invoke: next time
    });
    second = list.Add(*alive, [&] { calls.push_back(2); });
    list.Add(*doomed, [&] { calls.push_back(3); });
    GameObject::Destroy(doomed->gameObject());
    // Lets the destroy take hold before the invoke.
    engine.Step();
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // The first callback and the one it added; the destroyed listener's no longer counts.
    EXPECT_EQ(list.LiveCount(), 2u);
}
