// The crystal award: on its colour's day a dying wizard leaves a crystal, and the day's win waits
// for the player to tap it and watch it fly into the cave; a crystal never tapped keeps the day
// open, with the hand showing where it lies. On another day the same wizard leaves nothing.
#include "BattleFixture.h"

#include "battle/GameStatus.h"
#include "combat/HealthControl.h"
#include "enemies/Enemy_Wizard.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "progression/CrystalObject.h"
#include "story/Tutorial.h"

namespace kivalor::testing {
namespace {

class CrystalAwardTest : public BattleFixture {
protected:
    // The day's one enemy, a wizard of the colour, brought down (its shield, then itself).
    void KillTheWizard() {
        ASSERT_TRUE(RunUntil([] { return engine::Scene::Current()->FindObjectOfType<Enemy_Wizard>() != nullptr; }, 20));
        Enemy_Wizard& w = *engine::Scene::Current()->FindObjectOfType<Enemy_Wizard>();
        engine.Step();
        auto& health = *w.GetComponent<HealthControl>();
        health.TakeDamage(1e6f);
        health.TakeDamage(1e6f);
        ASSERT_TRUE(w.isDead);
    }
    void Tap(engine::Vec2 world) {
        engine::Input::FeedPointerPosition(engine::Camera::Main()->WorldToScreenPoint({world, 0}));
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, true);
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, false);
        engine.Step();
    }
    static CrystalObject* Crystal() { return engine::Scene::Current()->FindObjectOfType<CrystalObject>(); }
};

TEST_F(CrystalAwardTest, TheDayIsWonOnlyOnceTheCrystalIsInTheCave) {
    Load(Day({Wave({Enemy(1, "wizard_red")})}), 18);
    RunOpening();
    ASSERT_TRUE(Tutorial::waitForCrystal);
    KillTheWizard();
    ASSERT_TRUE(RunUntil([] { return Status().levelComplete; }, 40)) << "the bar runs out";
    ASSERT_TRUE(RunUntil([] { return Tutorial::instance->HandShown(); }, 4)) << "the hand points at the crystal";
    CrystalObject* crystal = Crystal();
    ASSERT_NE(crystal, nullptr);
    EXPECT_NEAR(Tutorial::instance->HandPosition().x, crystal->transform().Position().x, 0.01f);
    RunSeconds(20);
    EXPECT_EQ(Count("win"), 0u) << "a crystal never tapped keeps the day open";
    EXPECT_FALSE(GameStatus::gameOver);
    Tap(crystal->transform().Position().XY());
    EXPECT_EQ(Count("crystal_pickup"), 1u);
    EXPECT_FALSE(Tutorial::instance->HandShown());
    RunSeconds(3);
    EXPECT_EQ(Count("win"), 0u) << "it is still being admired";
    ASSERT_TRUE(RunUntil([] { return Count("win") > 0; }, 3));
    EXPECT_EQ(Count("crystal_in_cave"), 1u);
    EXPECT_FALSE(Tutorial::waitForCrystal);
    RunSeconds(2);
    EXPECT_EQ(Count("win"), 1u);
}

TEST_F(CrystalAwardTest, ACrystalPickedBeforeTheDayEndsLeavesTheNormalWin) {
    // A soldier who never moves keeps the day going after the wizard's fall.
    Load(Day({Wave({Enemy(1, "wizard_red"), Enemy(1, kStill)})}), 18);
    RunOpening();
    KillTheWizard();
    ASSERT_TRUE(RunUntil([] { return Crystal() != nullptr && Crystal()->transform().Root().LocalScale().x >= 1; }, 3));
    Tap(Crystal()->transform().Position().XY());
    ASSERT_TRUE(RunUntil([] { return !Tutorial::waitForCrystal; }, 6));
    EXPECT_EQ(Count("win"), 0u) << "a soldier is still on the field";
    ASSERT_TRUE(RunUntil([] { return !Spawner().enemiesOnScene.empty() && Spawner().enemiesOnScene[0]; }, 20));
    Spawner().enemiesOnScene[0]->GetComponent<HealthControl>()->TakeDamage(1e6f);
    ASSERT_TRUE(RunUntil([] { return Count("win") > 0; }, 60));
    for (const TraceEvent& e : Events("stage")) EXPECT_NE(e.Field("name"), "GetCrystal") << "no award stage runs";
}

TEST_F(CrystalAwardTest, AWizardOfAnotherColourLeavesNoCrystal) {
    Load(Day({Wave({Enemy(1, "wizard_green")})}), 18);
    RunOpening();
    KillTheWizard();
    RunSeconds(2);
    EXPECT_EQ(Crystal(), nullptr);
    EXPECT_EQ(Count("crystal_drop"), 0u);
}

}  // namespace
}  // namespace kivalor::testing
