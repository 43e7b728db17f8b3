// The Tornado: whom its wind blows and how hard, its flapping, tiring and rest (with the blue
// crystal too), its bite, the shelter of a raised magic shield, and the crystals' changes.
#include "DragonFixture.h"

#include <string>

#include "combat/Enemy.h"
#include "dragons/Defender_Tornado.h"
#include "enemies/MagicShield.h"
#include "engine/Animator.h"
#include "field/DragonRigs.h"

namespace kivalor::testing {
namespace {

using engine::Vec3;

// Tests load a field, put one Tornado on it and usually a few soldiers, then step the engine in
// game seconds and read back positions, health, status or trace lines. Table-driven tests reload
// the field for every case, so each starts with a newly placed Tornado. Setup order matters:
// stamina and speed are set before time runs, and crystals are applied after the stamina they
// scale. A soldier's currentMoveSpeed is the main lever, because the wind's push is proportional
// to it and zero pins a target in place.
class TornadoTest : public DragonFixture<Defender_Tornado, Egg::Tornado> {
protected:
    // A soldier with plenty of health; a standing one does not walk (as if it were fighting).
    Enemy& Soldier(Vec3 at, bool standing = false, float health = 100000) {
        // Both health fields are set so the soldier starts full at the requested value; health
        // lost can then be read as a plain difference from it.
        engine::GameObject& o = Scene().Instantiate(Templates::Find("soldier")->prefab, at);
        Enemy& e = *o.GetComponent<Enemy>();
        o.GetComponent<HealthControl>()->maxHealth = health;
        o.GetComponent<HealthControl>()->currentHealth = health;
        if (standing) e.isAttacking = true;
        return e;
    }
    // A soldier behind a raised magic shield.
    Enemy& Shielded(Vec3 at) {
        // The bubble is a separate object tied to the soldier, which stands still so that its
        // distance to the others is not changed by walking. The shelter test later reaches the
        // shield through the soldier's magicShield.
        Enemy& e = Soldier(at, true);
        engine::GameObject& bubble = Scene().CreateObject("Shield", &e.gameObject());
        bubble.AddComponent<MagicShield>().maxHealth = 1000;
        return e;
    }
    Defender_Tornado& Tornado(Vec3 at) { return Dragon(at); }
    static float X(Enemy& e) { return e.transform().Position().x; }
    // Game seconds at the first event of this name whose line holds `with`.
    static double At(std::string_view name, std::string_view with) {
        // Lines are searched as raw text in the order captured, so `with` must match the exact
        // spelling, such as "on":true with its quotes. The number starts 5 characters after the
        // find, the length of the quoted gt key and its colon. With no match the result is -1,
        // which is no valid time.
        for (const std::string& line : Events(name)) {
            if (line.find(with) == std::string::npos) continue;
            auto at = line.find("\"gt\":");
            return std::stod(line.substr(at + 5));
        }
        return -1;
    }
};

TEST_F(TornadoTest, ItsWindSlowsAWalkerToFourTenthsAndPushesAStandingOneBack_OnlyInItsZone) {
    struct Case {
        const char* what;
        Vec3 at;
        bool standing;
        float speedPart;  // of its own speed, leftwards negative
    };
    // The wind adds 0.6 of the enemy's own speed to the right. A walker goes from -1 to -1 + 0.6 =
    // -0.4, a standing one from 0 to 0.6; outside the zone the walker keeps its full -1.
    const Case cases[] = {
        {"a walker in the wind", {6, 3, 0}, false, -0.4f},
        {"a standing one in the wind", {6, 3, 0}, true, 0.6f},
        {"a walker past the far end of the field", {10.5f, 3, 0}, false, -1},
        {"a walker in the next lane", {6, 4, 0}, false, -1},
        {"a standing one 0.3 in front (it is bitten, not blown)", {3.3f, 3, 0}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField({Egg::Plant, Egg::Tornado});
        Defender_Tornado& tornado = Tornado({3, 3, -1});
        // A stamina of 100 keeps the bout going well past the 1.5 seconds this case runs, so
        // tiring cannot disturb the measurement.
        tornado.maxStamina = tornado.currentStamina = 100;
        Enemy& e = Soldier(c.at, c.standing);
        RunSeconds(0.5);  // the wind is released and reaches it
        // The start is read only after the wind has arrived; the half second of unslowed walking
        // before it would spoil the ratio. The measured run lasts one second, so distance equals
        // speed.
        const float from = X(e);
        RunSeconds(1);
        EXPECT_NEAR(X(e) - from, c.speedPart * e.currentMoveSpeed, 0.02f);
    }
}

TEST_F(TornadoTest, ItFlapsForItsStaminaThenRestsTiredForHalfOfIt_BlueFlapsTwiceAsLongAndRestsAsLong) {
    struct Case {
        int colour;
        double flapping;
        double tired;
    };
    // Stamina 2 drains at 1 a second, giving 2 seconds of flapping, and comes back at 2 a second,
    // giving 1 second of rest. Blue doubles the store to 4, hence 4 seconds of flapping, yet the
    // rest still takes 1 second, so it recovers at 4 a second.
    const Case cases[] = {{-1, 2, 1}, {1, 4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("colour " + std::to_string(c.colour));
        LoadField({Egg::Plant, Egg::Tornado});
        Defender_Tornado& tornado = Tornado({2, 2, -1});
        // This must come before the crystal, which doubles the values it finds; set afterwards, it
        // would wipe out blue's gain.
        tornado.maxStamina = tornado.currentStamina = 2;
        if (c.colour >= 0) tornado.ApplyCrystalUpgrade(c.colour);
        Enemy& e = Soldier({7, 2, 0}, true);
        e.currentMoveSpeed = 0.05f;  // it drifts back slowly, staying in the wind
        ASSERT_TRUE(RunUntil([&] { return tornado.Tired(); }, 10));
        const double on = At("wind", "\"on\":true");
        const double tired = At("tornado_tired", "\"tired\":true");
        EXPECT_NEAR(tired - on, c.flapping, 0.05);
        EXPECT_GT(e.statusTimer, 0) << "just blown";
        // The tired flag goes up before the bout is switched off, so one more step is needed
        // before Blowing() is checked.
        engine.Step();
        EXPECT_FALSE(tornado.Blowing()) << "the bout ends with its stamina";
        // The wind status outlives the last gust by its timer; this wait lets it run out, and a
        // fresh gust would have renewed it.
        RunSeconds(0.6);
        EXPECT_EQ(e.status, Enemy::Status::Normal) << "a tired Tornado blows no more";
        ASSERT_TRUE(RunUntil([&] { return !tornado.Tired(); }, 5));
        EXPECT_NEAR(At("tornado_tired", "\"tired\":false") - tired, c.tired, 0.05);
        ASSERT_TRUE(RunUntil([&] { return tornado.Blowing(); }, 1)) << "rested, it flaps again";
    }
}

// Resting that lands exactly on the full stamina must wake a tired Tornado as well as one past it.
TEST_F(TornadoTest, ATiredTornadoRestedExactlyFullFlapsAgain) {
    LoadField({Egg::Plant, Egg::Tornado});
    Defender_Tornado& tornado = Tornado({2, 2, -1});
    // The tired flag is set by hand while stamina is already at its maximum, so one
    // RecoverStamina() call meets the equality case directly, without depending on step sizes
    // adding up to it.
    tornado.animator->SetBool(TornadoRig::kTired, true);
    tornado.currentStamina = tornado.maxStamina;
    tornado.RecoverStamina();
    EXPECT_FALSE(tornado.Tired());
    EXPECT_FLOAT_EQ(tornado.currentStamina, tornado.maxStamina);
}

TEST_F(TornadoTest, ItBitesWhatReachesIt_OrAnyEnemyTouchingItOnceTired) {
    struct Case {
        const char* what;
        float inFront;
        bool tired;
        bool bitten;
    };
    const Case cases[] = {
        {"close in front", 0.3f, false, true},
        {"touching, farther in front, rested: left to the wind", 0.7f, false, false},
        {"touching, farther in front, tired", 0.7f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField({Egg::Plant, Egg::Tornado});
        Defender_Tornado& tornado = Tornado({3, 4, -1});
        // Stamina is emptied along with setting the flag, since a tired Tornado with full stamina
        // wakes at its next recovery and the case would then test a rested one.
        if (c.tired) {
            tornado.currentStamina = 0;
            tornado.animator->SetBool(TornadoRig::kTired, true);
        }
        Enemy& e = Soldier({3 + c.inFront, 4, 0}, true, 1000);
        // With zero speed the wind's push is zero too, so the gap of 0.3 or 0.7 stays as placed
        // for both health checks.
        e.currentMoveSpeed = 0;
        RunSeconds(1);
        EXPECT_FLOAT_EQ(Health(e), c.bitten ? 1000 - Defender_Tornado::kBiteDamage : 1000);
        EXPECT_EQ(Events("bite").size(), c.bitten ? 1u : 0u);
        RunSeconds(Defender_Tornado::kBiteSeconds);
        EXPECT_FLOAT_EQ(Health(e), c.bitten ? 1000 - 2 * Defender_Tornado::kBiteDamage : 1000)
            << "one bite each 1.75 s";
    }
}

// A bout that starts while it bites still winds up and releases its wind once the bite is over.
TEST_F(TornadoTest, ABoutStartedDuringABiteStillBlows) {
    LoadField({Egg::Plant, Egg::Tornado});
    Defender_Tornado& tornado = Tornado({3, 4, -1});
    Enemy& close = Soldier({3.3f, 4, 0}, true, 100000);
    close.currentMoveSpeed = 0;
    // biteCooldown turning true marks a bite under way. The far soldier is added only then, so the
    // bout it provokes has to begin in the middle of that bite.
    ASSERT_TRUE(RunUntil([&] { return tornado.biteCooldown; }, 1));
    Enemy& far = Soldier({7, 4, 0}, true);
    far.currentMoveSpeed = 0;
    ASSERT_TRUE(RunUntil([&] { return tornado.Blowing(); }, 1));
    // Blowing() can be true while the wind is still winding up, so the proof is the far soldier's
    // status, followed by stamina actually spent.
    EXPECT_TRUE(RunUntil([&] { return far.status == Enemy::Status::Wind; }, 2));
    EXPECT_LT(tornado.currentStamina, tornado.maxStamina);
}

TEST_F(TornadoTest, ABiteWhoseTargetIsGoneBeforeTheJawsCloseDoesNothing) {
    LoadField({Egg::Plant, Egg::Tornado});
    Defender_Tornado& tornado = Tornado({3, 4, -1});
    Enemy& e = Soldier({3.3f, 4, 0}, true, 1000);
    e.currentMoveSpeed = 0;
    // The soldier is destroyed between the start of the bite and its damage. From here on only the
    // trace and the particles are examined, not the soldier.
    ASSERT_TRUE(RunUntil([&] { return tornado.biteCooldown; }, 1));
    Scene().Destroy(e.gameObject());
    RunSeconds(1);
    EXPECT_TRUE(Events("bite").empty());
    for (engine::ParticleSystem* p : All<engine::ParticleSystem>())
        EXPECT_NE(p->gameObject().Name(), "Snap") << "no snap shown";
}

TEST_F(TornadoTest, ARaisedShieldShieldsItsOwnerAndThoseVisitedAfterItBehindIt_UntilItBreaks) {
    LoadField({Egg::Plant, Egg::Tornado});
    Defender_Tornado& tornado = Tornado({2, 5, -1});
    tornado.maxStamina = tornado.currentStamina = 100;
    // Creation order is part of the setup, because the shield shelters only enemies visited after
    // its owner. The shelter reaches 0.6 in front of the owner at 6, down to 5.4: 5.6 is covered,
    // 5.3 is not.
    Enemy& before = Soldier({4, 5, 0}, true);  // listed first, in front of the shield
    Enemy& shielded = Shielded({6, 5, 0});
    Enemy& behind = Soldier({5.6f, 5, 0}, true);     // listed after it, at its x - 0.4
    Enemy& farBefore = Soldier({5.3f, 5, 0}, true);  // listed after it, but more than 0.6 before it
    RunSeconds(1);
    EXPECT_EQ(before.status, Enemy::Status::Wind);
    EXPECT_EQ(shielded.status, Enemy::Status::Normal);
    EXPECT_EQ(behind.status, Enemy::Status::Normal);
    EXPECT_EQ(farBefore.status, Enemy::Status::Wind);
    shielded.magicShield->isOn = false;  // burst
    RunSeconds(0.2);
    for (Enemy* e : {&before, &shielded, &behind, &farBefore}) EXPECT_EQ(e->status, Enemy::Status::Wind);
}

TEST_F(TornadoTest, EachCrystalColour) {
    struct Case {
        int colour;
        int upgrade;
        float stamina;
        bool redGust;
        float damageIn2s;
    };
    // Red alone deals damage, 100 in 2 seconds or 50 a second. Blue turns stamina 3 into 6. Colour
    // 2 is recorded but changes nothing measured here, and 5 is no known colour, so it leaves -1
    // like no crystal.
    const Case cases[] = {
        {-1, -1, 3, false, 0}, {0, 0, 3, true, 100}, {1, 1, 6, false, 0}, {2, 2, 3, false, 0}, {5, -1, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("colour " + std::to_string(c.colour));
        LoadField({Egg::Plant, Egg::Tornado});
        Defender_Tornado& tornado = Tornado({2, 1, -1});
        tornado.maxStamina = tornado.currentStamina = 3;
        tornado.ApplyCrystalUpgrade(c.colour);
        EXPECT_EQ(Defender_Tornado::crystalUpgd, c.upgrade);
        EXPECT_FLOAT_EQ(tornado.maxStamina, c.stamina);
        EXPECT_FLOAT_EQ(tornado.currentStamina, c.stamina);
        EXPECT_EQ(tornado.crystalWind->ActiveSelf(), c.redGust);
        Enemy& e = Soldier({6, 1, 0}, true, 1000);
        e.currentMoveSpeed = 0;
        // The 2 seconds count from the wind's release, not from loading; otherwise the wind-up
        // would eat into the damage. The tolerance of 2 health equals 0.04 seconds of red wind.
        ASSERT_TRUE(RunUntil([&] { return tornado.windIsOn; }, 1));
        RunSeconds(2);
        EXPECT_NEAR(1000 - Health(e), c.damageIn2s, 2);
    }
}

TEST_F(TornadoTest, ItsStaminaBarShowsWhileItFlapsAndRestsAndGoesWhenTheDayIsWon) {
    LoadField({Egg::Plant, Egg::Tornado});
    Defender_Tornado& tornado = Tornado({2, 3, -1});
    // The fill's parent is the whole bar, which is what gets shown and hidden; the fill itself
    // only shrinks along x as stamina is spent.
    engine::GameObject& bar = tornado.staminaBarFill->transform().Parent()->gameObject();
    EXPECT_FALSE(bar.ActiveSelf()) << "rested: hidden";
    Enemy& e = Soldier({6, 3, 0}, true);
    e.currentMoveSpeed = 0;
    RunSeconds(1);
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_LT(tornado.staminaBarFill->transform().LocalScale().x, 1);
    tornado.WinSequence();
    // No step runs after WinSequence(), so the bar has to be hidden by the call itself.
    EXPECT_FALSE(bar.ActiveSelf());
    EXPECT_TRUE(tornado.isDead);
}

}  // namespace
}  // namespace kivalor::testing
