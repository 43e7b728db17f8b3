// The magic shield: a hit flashes the bubble white for 0.2 s and narrows it; the last hit bursts it
// and hides the bubble; a reset brings it back full whatever its state.
#include <gtest/gtest.h>

#include "enemies/MagicShield.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

namespace kivalor {
namespace {

const engine::Color kBlue{0.2f, 0.4f, 1.0f, 0.8f};

class MagicShieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.LoadSceneNow(1, "shield", [&](engine::Scene& s) {
            engine::GameObject& holder = s.CreateObject("shield");
            shield = &holder.AddComponent<MagicShield>();
            shield->maxHealth = 200;
            bubble = &s.CreateObject("bubble", &holder).AddComponent<engine::ParticleSystem>();
            bubble->startColor = kBlue;
            bubble->transform().SetLocalScale({MagicShield::kFullScale, MagicShield::kFullScale, 1});
            burst = &s.CreateObject("burst", &holder).AddComponent<engine::ParticleSystem>();
            burst->playOnAwake = false;
            shield->shield = bubble;
            shield->shieldBurst = burst;
        });
        engine.Step();
    }
    engine::Engine engine;
    MagicShield* shield = nullptr;
    engine::ParticleSystem* bubble = nullptr;
    engine::ParticleSystem* burst = nullptr;
};

TEST_F(MagicShieldTest, AHitFlashesWhiteForAFifthOfASecondAndNarrowsTheBubble) {
    EXPECT_TRUE(shield->isOn);
    shield->HitShield(100);
    EXPECT_EQ(bubble->startColor.min, engine::Color::White());
    // Half the health left: the width is halfway between full (0.25) and the thinnest (0.125).
    EXPECT_FLOAT_EQ(bubble->transform().LocalScale().x, 0.1875f);
    EXPECT_FLOAT_EQ(bubble->transform().LocalScale().y, 0.25f);
    engine.Run(6);  // 0.1 s
    EXPECT_EQ(bubble->startColor.min, engine::Color::White());
    engine.Run(7);  // past 0.2 s
    EXPECT_EQ(bubble->startColor.min, kBlue);
}

TEST_F(MagicShieldTest, TheLastHitBurstsItAndItStaysDownUntilReset) {
    shield->HitShield(150);
    engine.Run(30);
    shield->HitShield(50);
    EXPECT_FALSE(shield->isOn);
    EXPECT_FALSE(bubble->gameObject().ActiveSelf());
    EXPECT_TRUE(burst->IsPlaying());
    engine.Run(120);  // it does not come back by itself
    EXPECT_FALSE(shield->isOn);
    EXPECT_FLOAT_EQ(shield->shieldHealth, 0);

    shield->ResetShield();
    EXPECT_TRUE(shield->isOn);
    EXPECT_FLOAT_EQ(shield->shieldHealth, 200);
    EXPECT_TRUE(bubble->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(bubble->transform().LocalScale().x, MagicShield::kFullScale);
    EXPECT_EQ(bubble->startColor.min, kBlue);
}

TEST_F(MagicShieldTest, AHitOnASleepingShieldStillCounts) {
    shield->gameObject().SetActive(false);  // no sequence can run on it now
    shield->HitShield(120);
    EXPECT_FLOAT_EQ(shield->shieldHealth, 80);
    shield->HitShield(80);
    EXPECT_FALSE(shield->isOn);
}

TEST_F(MagicShieldTest, OverlappingFlashesEachRestoreTheColour) {
    shield->HitShield(10);
    engine.Run(6);
    shield->HitShield(10);
    engine.Run(8);  // the first flash is over, the second is not
    EXPECT_EQ(bubble->startColor.min, kBlue);
    EXPECT_FLOAT_EQ(shield->shieldHealth, 180);
    engine.Run(20);
    EXPECT_EQ(bubble->startColor.min, kBlue);
}

}  // namespace
}  // namespace kivalor
