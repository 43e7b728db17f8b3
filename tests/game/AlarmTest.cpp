// The red alarm arrows: how they blink, how arrows on a busy lane make room, that they freeze while a
// dialogue is open or a scripted stage holds the spawns, that a night rogue comes without one, and
// that they never outlive their enemy or the thirty slots.
#include <vector>

#include "BattleFixture.h"
#include "battle/AlarmBlink.h"
#include "battle/EnemySpawnByArrow.h"
#include "battle/NightTransition.h"
#include "battle/Templates.h"
#include "engine/SpriteRenderer.h"
#include "story/Tutorial.h"

namespace kivalor::testing {
namespace {

// Checks the red spawn alarms from the blink formula up to whole waves. The formula is tested
// alone, as a function of time, length and the alpha remembered between calls. The other tests run
// the spawner on the engine's clock and compare two records: the arrows alive in the scene and the
// captured "spawn" events. A field must be loaded and its opening run before enemies are sent,
// because the checks count seconds from the moment of sending.
TEST(AlarmBlink, BlinksFasterAndBrighterThenRisesToFullRed) {
    struct Case {
        float time;
        float length;
        float alpha;
    };
    // p = t / L; top = 0.1 + 0.9 p; alpha = 0.1 + (top - 0.1) * pingpong((p + 1) t, 1)
    const Case cases[] = {
        {0.0f, 4, 0.1f},
        {0.5f, 4, 0.1f + 0.9f * 0.125f * 0.5625f},
        {2.0f, 4, 0.1f + 0.9f * 0.5f * 1.0f},    // (1.5 * 2 = 3 → pingpong 1)
        {3.0f, 4, 0.1f + 0.9f * 0.75f * 0.75f},  // (1.75 * 3 = 5.25 → 0.75)
    };
    for (const Case& c : cases) {
        float last = 0;
        EXPECT_NEAR(AlarmBlink::Alpha(c.time, c.length, last), c.alpha, 1e-5f) << c.time;
        EXPECT_NEAR(last, c.alpha, 1e-5f) << "the blinking alpha is remembered";
    }
    // The last half second rises steadily from the last blink to 1.
    float last = 0;
    // 3.4 s is still in the blinking part of a 4 s alarm, so this call leaves its alpha, about
    // 0.32, in last. The later calls climb from there: 3.75 s is halfway through the final half
    // second and gives about 0.66.
    AlarmBlink::Alpha(3.4f, 4, last);
    float from = last;
    EXPECT_NEAR(AlarmBlink::Alpha(3.5f, 4, last), from, 1e-5f);
    EXPECT_NEAR(AlarmBlink::Alpha(3.75f, 4, last), (from + 1) / 2, 1e-5f);
    EXPECT_NEAR(AlarmBlink::Alpha(4.0f, 4, last), 1.0f, 1e-5f);
}

class AlarmTest : public BattleFixture {
protected:
    // A day whose own wave comes far later: the tests send their enemies themselves.
    void LoadQuietDay() {
        Load(Day({Wave({Enemy(1, kStill), Enemy(1, kStill), Enemy(1, kStill)})}, 300));
        RunOpening();
    }
    // The search can still return an arrow already marked as destroyed, so those are left out. The
    // pointers hold only while the arrows live; fetch them again after running the engine.
    static std::vector<engine::GameObject*> Arrows() {
        std::vector<engine::GameObject*> out;
        for (EnemySpawnByArrow* a : engine::Scene::Current()->FindObjectsOfType<EnemySpawnByArrow>()) {
            if (!a->IsDestroyed()) out.push_back(&a->gameObject());
        }
        return out;
    }
    static float Alpha(const engine::GameObject& arrow) {
        return arrow.GetComponentInChildren<engine::SpriteRenderer>()->color.a;
    }
};

TEST_F(AlarmTest, ArrowsOnABusyLaneMakeRoomOneAfterAnother) {
    LoadQuietDay();
    Spawner().DebugSpawn(2);
    engine.Step();
    Spawner().DebugSpawn(3);
    Spawner().DebugSpawn(2);
    RunSeconds(0.2);
    Spawner().DebugSpawn(2);
    RunSeconds(0.5);
    // Slots fill in the order of the calls, whatever the lane, so lane 2 owns slots 0, 2 and 3.
    // Each newcomer moves the older arrows of its own lane 0.25 to the left and takes kArrowX
    // itself.
    auto& slots = Spawner().laneArrows;
    ASSERT_TRUE(slots[0] && slots[1] && slots[2] && slots[3]);
    EXPECT_NEAR(slots[0]->transform().Position().x, EnemySpawner::kArrowX - 0.5f, 1e-5f);  // pushed twice
    EXPECT_NEAR(slots[1]->transform().Position().x, EnemySpawner::kArrowX, 1e-5f);         // another lane
    EXPECT_NEAR(slots[2]->transform().Position().x, EnemySpawner::kArrowX - 0.25f, 1e-5f);
    EXPECT_NEAR(slots[3]->transform().Position().x, EnemySpawner::kArrowX, 1e-5f);
    RunSeconds(6);
    EXPECT_TRUE(Arrows().empty()) << "each arrow goes when its enemy comes";
    EXPECT_EQ(Count("spawn"), 4u);
}

TEST_F(AlarmTest, ADialogueOrAScriptedStageFreezesTheBlinkAndHoldsTheEnemy) {
    struct Case {
        const char* what;
        bool* hold;
        bool holding;
    };
    // Each flag is paired with the value that holds the spawns, since the two work in opposite
    // senses: isClosed holds when false, stopSpawnTimer when true. Writing the negated value
    // releases them.
    const Case cases[] = {{"a dialogue is open", &DialogueSystem::isClosed, false},
                          {"a stage holds the spawns", &Tutorial::stopSpawnTimer, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case counts its spawns from zero; the enemy of the first case must not be counted
        // in the second.
        engine::Trace::ClearCaptured();
        LoadQuietDay();
        Spawner().DebugSpawn(1);  // due 6 s on
        RunSeconds(2);
        ASSERT_EQ(Arrows().size(), 1u);
        *c.hold = c.holding;
        engine.Step();
        float alpha = Alpha(*Arrows().front());
        // Only 4 s were left before the hold, so an enemy whose timer still ran would come within
        // these 6 s.
        RunSeconds(6);
        EXPECT_FLOAT_EQ(Alpha(*Arrows().front()), alpha) << "frozen mid-blink";
        EXPECT_EQ(Count("spawn"), 0u) << "the enemy waits too";
        *c.hold = !c.holding;
        // Held time doesn't count: 2 s before the hold and 3.5 s after it make 5.5 of the 6 s, and
        // the next second brings the enemy.
        RunSeconds(3.5);
        EXPECT_EQ(Count("spawn"), 0u);
        EXPECT_NEAR(Alpha(*Arrows().front()), 1.0f, 1e-4f) << "full red in its last second";
        RunSeconds(1);
        EXPECT_EQ(Count("spawn"), 1u);
        EXPECT_TRUE(Arrows().empty());
    }
}

TEST_F(AlarmTest, EnemiesPastTheThirtiethSlotComeWithoutAnAlarm) {
    LoadQuietDay();
    for (int i = 0; i < EnemySpawner::kAlarmSlots + 3; ++i) Spawner().DebugSpawn(1 + i % 5);
    RunSeconds(4);
    EXPECT_EQ(Arrows().size(), static_cast<std::size_t>(EnemySpawner::kAlarmSlots));
    RunSeconds(3);
    EXPECT_EQ(Count("spawn"), static_cast<std::size_t>(EnemySpawner::kAlarmSlots + 3));
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(AlarmTest, ARogueAtNightComesUnannouncedAndLeavesTheOtherArrowsAlone) {
    // A copy under its own name leaves kStill as it was and lets the trace tell the two enemies
    // apart.
    TemplateInfo rogue = *Templates::Find(kStill);
    rogue.rogue = true;
    Templates::Register("test_rogue", rogue);
    Load(Day({Wave({Enemy(1.5f, "test_rogue"), Enemy(2.0f, kStill)})}, 0, 0));  // a night from the start
    RunOpening();
    ASSERT_TRUE(NightTransition::instance->isNight);
    // Stops as the rogue comes, half a second before the soldier is due, when his arrow should be
    // the only one.
    ASSERT_TRUE(RunUntil([] { return Count("spawn") == 1; }, 20));
    EXPECT_EQ(Events("spawn").front().Field("template"), "test_rogue");
    EXPECT_EQ(Arrows().size(), 1u) << "the soldier's arrow stays until the soldier comes";
    ASSERT_TRUE(RunUntil([] { return Count("spawn") == 2; }, 5));
    engine.Step();
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(AlarmTest, AnAlarmWhoseEnemyCameWhileItMadeRoomLeavesNoArrow) {
    LoadQuietDay();
    Spawner().DebugSpawn(2);  // an arrow already on lane 2
    engine.Step();
    // This becomes wave 1, after the quiet day's wave 0. Its enemy is due after 0.05 s, while the
    // arrow on lane 2 is still moving aside for the new alarm.
    Spawner().waves.push_back(Wave({[] {
        EnemySpawnInfo e = BattleFixture::Enemy(0.05f, kStill);
        e.lane = 2;
        return e;
    }()}));
    Spawner().StartSequence(Spawner().AnnounceWave(1));
    Spawner().waitToSpawnBGSoldiers = false;  // no herald: straight to the sending
    Spawner().StartSequence(Spawner().SendWave(1));
    // One second is enough for the wave's enemy but far short of the 6 s of the first one, so the
    // single spawn counted is the wave's.
    RunSeconds(1);
    EXPECT_EQ(Count("spawn"), 1u);
    ASSERT_EQ(Arrows().size(), 1u) << "only the first enemy's arrow is left";
    EXPECT_NEAR(Arrows().front()->transform().Position().x, EnemySpawner::kArrowX - 0.25f, 1e-5f);
}

}  // namespace
}  // namespace kivalor::testing
