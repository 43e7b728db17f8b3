// Health and damage: where a hit goes (shield, buff, health), one death however many killing blows,
// the hit reaction at most once a second, the life bar, SetMax, and the trace's "hit" with the
// combatant's run number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "combat/CombatantIds.h"
#include "combat/HealthControl.h"
#include "enemies/MagicShield.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Trace.h"

namespace kivalor {
namespace {

// A combatant: its health, a life bar, and (optionally) a magic shield as a child.
class HealthControlTest : public ::testing::Test {
protected:
    void Build(float maxHealth, float shieldHealth = 0) {
        engine::Log::SetQuiet(true);
        engine.LoadSceneNow(1, "health", [&](engine::Scene& s) {
            engine::GameObject& bearer = s.CreateObject("bearer");
            health = &bearer.AddComponent<HealthControl>();
            health->maxHealth = maxHealth;
            health->showBar = true;
            health->bar = &s.CreateObject("bar", &bearer);
            health->AnimateHit = [this](engine::GameObject&) { ++hits; };
            health->CallDeathSequence = [this](engine::GameObject&) { ++deaths; };
            if (shieldHealth > 0) {
                engine::GameObject& holder = s.CreateObject("shield", &bearer);
                shield = &holder.AddComponent<MagicShield>();
                shield->maxHealth = shieldHealth;
                shield->shield = &s.CreateObject("bubble", &holder).AddComponent<engine::ParticleSystem>();
            }
        });
        engine.Step();  // first frames
    }
    // Game time moves on; hit reactions count from the game's start.
    void Wait(float seconds) { engine.Run(static_cast<int>(std::lround(seconds * 60))); }
    float BarScale() const { return health->bar->transform().LocalScale().x; }

    engine::Engine engine;
    HealthControl* health = nullptr;
    MagicShield* shield = nullptr;
    int hits = 0;
    int deaths = 0;
};

TEST_F(HealthControlTest, RoutesEachHitToShieldBuffOrHealth) {
    struct Case {
        const char* what;
        float shieldHealth;  // 0: no shield
        bool buffed;
        float damage;
        float healthAfter;
        float shieldAfter;
        bool shieldUpAfter;
    };
    const Case cases[] = {
        {"plain hit", 0, false, 100, 900, 0, false},
        {"a bard's buff takes 70 %", 0, true, 100, 930, 0, false},
        {"a raised shield takes the whole hit", 200, false, 150, 1000, 50, true},
        {"the fraction of a shield hit is lost", 200, false, 150.9f, 1000, 50, true},
        {"half a point does nothing to a shield", 200, false, 0.5f, 1000, 200, true},
        {"a hit that breaks the shield spares the bearer", 200, false, 500, 1000, -300, false},
        {"a hit equal to the shield's health breaks it", 200, false, 200, 1000, 0, false},
        {"the shield is not softened by the buff", 200, true, 100, 1000, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(1000, c.shieldHealth);
        health->hasBuff = c.buffed;
        health->TakeDamage(c.damage);
        EXPECT_FLOAT_EQ(health->GetCurrent(), c.healthAfter);
        if (c.shieldHealth > 0) {
            EXPECT_FLOAT_EQ(shield->shieldHealth, c.shieldAfter);
            // The shield's state changes before TakeDamage returns.
            EXPECT_EQ(shield->isOn, c.shieldUpAfter);
        }
    }
}

TEST_F(HealthControlTest, OnceTheShieldIsDownHitsReachTheHealthAndMoveTheBar) {
    Build(1000, 200);
    health->TakeDamage(300);
    EXPECT_FLOAT_EQ(BarScale(), 1.0f) << "the shield took it";
    health->TakeDamage(250);
    EXPECT_FLOAT_EQ(health->GetCurrent(), 750);
    EXPECT_FLOAT_EQ(BarScale(), 0.75f);
}

TEST_F(HealthControlTest, KillingBlowsCauseOneDeathAndNoHitReaction) {
    Build(100);
    Wait(2);  // well past the first second, so a flinch would be allowed
    health->TakeDamage(150);
    health->TakeDamage(150);
    health->TakeDamage(10000);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(health->isAlive);
    EXPECT_FLOAT_EQ(health->GetCurrent(), 0);
    EXPECT_FLOAT_EQ(BarScale(), 0);
}

TEST_F(HealthControlTest, HitReactionAtMostOnceASecond) {
    Build(1000);
    Wait(2);
    health->TakeDamage(1);
    Wait(0.5f);
    health->TakeDamage(1);  // too soon: counts, no flinch
    EXPECT_EQ(hits, 1);
    Wait(0.5f);
    health->TakeDamage(1);  // a second after the first
    EXPECT_EQ(hits, 2);
    EXPECT_FLOAT_EQ(health->GetCurrent(), 997);
}

TEST_F(HealthControlTest, SetMaxRestoresAWoundedCombatantToTheNewFull) {
    Build(400);
    health->TakeDamage(300);
    health->SetMax(800);
    EXPECT_FLOAT_EQ(health->GetMax(), 800);
    EXPECT_FLOAT_EQ(health->GetCurrent(), 800);
    EXPECT_FLOAT_EQ(BarScale(), 1);
}

TEST_F(HealthControlTest, RefusesHitsAndFullHealthsThatAreNotNumbersOrBelowZero) {
    Build(500);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    health->TakeDamage(-200);  // would heal past full
    health->TakeDamage(nan);   // would make the bearer unkillable
    EXPECT_FLOAT_EQ(health->GetCurrent(), 500);
    health->SetMax(nan);
    health->SetMax(-1);
    health->SetMax(0);
    EXPECT_FLOAT_EQ(health->GetMax(), 500);
    health->TakeDamage(500);
    EXPECT_EQ(deaths, 1);
}

// What a run of hits leaves in the trace: one "hit" per blow that took health, with what it took (a
// blow larger than what was left counts what was left) and what is left, so the amounts add up to the
// health lost. A shield's blow, a blow on the dead and a refused one take nothing and say nothing.
TEST_F(HealthControlTest, EachBlowThatTakesHealthIsTracedWithWhatItTook) {
    struct Case {
        const char* what;
        float shieldHealth;
        bool buffed;
        std::vector<float> blows;
        std::vector<std::string> hits;  // "amount health" of each traced hit
    };
    const Case cases[] = {
        {"plain blows", 0, false, {100, 250}, {"100.0 900.0", "250.0 650.0"}},
        {"a bard's buff: 70 % taken", 0, true, {100}, {"70.0 930.0"}},
        {"a killing blow counts what was left; the dead take no more",
         0,
         false,
         {900, 500, 50},
         {"900.0 100.0", "100.0 0.0"}},
        {"the shield takes the first blow, the health the next", 100, false, {150, 40}, {"40.0 960.0"}},
        {"refused and empty blows", 0, false, {-5, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(1000, c.shieldHealth);
        health->hasBuff = c.buffed;
        engine::Trace::ClearCaptured();
        engine::Trace::SetCapture(true);
        for (float blow : c.blows) health->TakeDamage(blow);
        engine::Trace::SetCapture(false);
        const std::string id = "\"id\":" + std::to_string(CombatantIds::Of(health->gameObject())) + ",";
        std::vector<std::string> seen;
        for (const std::string& line : engine::Trace::Captured()) {
            if (line.find("\"ev\":\"hit\"") == std::string::npos) continue;
            EXPECT_NE(line.find(id), std::string::npos) << line;
            auto field = [&line](const char* key) {
                std::size_t at = line.find(std::string("\"") + key + "\":") + std::string(key).size() + 3;
                return line.substr(at, line.find_first_of(",}", at) - at);
            };
            seen.push_back(field("amount") + " " + field("health"));
        }
        EXPECT_EQ(seen, c.hits);
    }
}

TEST_F(HealthControlTest, EveryCombatantAndEveryCopyHasARunNumberOfItsOwn) {
    Build(100);
    const int first = CombatantIds::Of(health->gameObject());
    EXPECT_EQ(CombatantIds::Of(health->gameObject()), first) << "the same number at every ask";
    engine::GameObject& copy = engine.ActiveScene()->Instantiate(health->gameObject());
    const int second = CombatantIds::Of(copy);
    EXPECT_GT(second, first);
    Build(100);  // a new scene: numbers go on, never given twice
    EXPECT_GT(CombatantIds::Of(health->gameObject()), second);
}

}  // namespace
}  // namespace kivalor
