// The dragons' special effects on an enemy, told apart by the effect's tag (poison by lane or with
// the red crystal, lava under the mascot, wind, lightning once per bolt, a raised shield sparing
// it), the headbutt zone, a bard's buff, and the broadcast lists left when an enemy is gone.
#include "tests/game/CombatFixture.h"

#include "diagnostics/DebugWindow.h"
#include "dragons/Defender_Topaz.h"
#include "enemies/MagicShield.h"
#include "field/MascotBehavior.h"

namespace kivalor::testing {
namespace {

// Hands tagged effect objects and colliders straight to an enemy's hit handlers and reads its
// health, status and buffs, with no particles or physics to wait for. The fixture builds a field
// with a mascot, and a test adds its soldiers and runs a frame before acting on them. The plants'
// crystal, the headbutt damage, the debug switch and the broadcast lists are static, so they reach
// across objects and tests. Whoever changes one must set it for each case or put it back.
class EnemyEffectsTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Build([&](engine::Scene& s) { mascot = &s.CreateObject("Mascot").AddComponent<MascotBehavior>(); });
    }
    // Each call makes a new object, which is what lets a second lightning bolt count as another
    // one. Only the height varies, since it decides the effect's lane; x stays at 5, where the
    // table's enemy stands.
    engine::GameObject& Effect(const char* tag, float y) {
        engine::GameObject& o = Scene().CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition({5, y, -1});
        return o;
    }
    // Set again by each Build that makes a mascot, because the one from the previous scene goes
    // with it.
    MascotBehavior* mascot = nullptr;
};

TEST_F(EnemyEffectsTest, EachEffectByItsTag) {
    // A healthAfter of 0 means killed and 1000 means untouched. For plantCrystal, -1 is no
    // crystal, 0 the red one and 1 another colour.
    struct Case {
        const char* what;
        const char* tag;
        float effectY;
        float mascotY;
        int plantCrystal;
        bool shielded;
        float healthAfter;  // of 1000
        bool windy;
    };
    const Case cases[] = {
        {"poison from its own lane kills", "PlantPoison", 3, 6, -1, false, 0, false},
        {"poison from another lane does not", "PlantPoison", 2, 6, -1, false, 1000, false},
        {"with the plants' red crystal poison reaches every lane", "PlantPoison", 2, 6, 0, false, 0, false},
        {"another crystal keeps poison to its lane", "PlantPoison", 2, 6, 1, false, 1000, false},
        {"a raised shield spares it from poison", "PlantPoison", 3, 6, -1, true, 1000, false},
        {"lava kills under the mascot flying above the lane", "Status: Death", 3, 3.5f, -1, false, 0, false},
        {"lava spares it when the mascot is at the lane's height", "Status: Death", 3, 3, -1, false, 1000, false},
        {"lava spares it when the mascot is below", "Status: Death", 3, 2.5f, -1, false, 1000, false},
        {"wind blows", "Status: Wind", 3, 6, -1, false, 1000, true},
        {"a raised shield keeps the wind out", "Status: Wind", 3, 6, -1, true, 1000, false},
        {"lightning strikes for 300", "Spell: Lightning", 3, 6, -1, false, 700, false},
        {"an unknown effect does nothing", "Sparkles", 3, 6, -1, false, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Health, status and shield must not carry over from the previous case, so each one gets
        // its own scene.
        Build([&](engine::Scene& s) { mascot = &s.CreateObject("Mascot").AddComponent<MascotBehavior>(); });
        MeatPlant::crystalUpgd = c.plantCrystal;
        mascot->transform().SetPosition({5, c.mascotY, -1});
        Enemy_Knight& e = Soldier({5, 3, -1});
        // The shield hangs under the enemy and exists before the first frame, so it is in place
        // when the effect arrives.
        if (c.shielded) Scene().CreateObject("Shield", &e.gameObject()).AddComponent<MagicShield>().maxHealth = 50;
        engine.Step();
        // A round maximum, which also refills the health, makes the results independent of the
        // soldier's data: lightning leaves 1000 - 300 = 700.
        e.myHealthControl->SetMax(1000);
        e.OnParticleHit(Effect(c.tag, c.effectY));
        EXPECT_FLOAT_EQ(e.myHealthControl->GetCurrent(), c.healthAfter);
        EXPECT_EQ(e.status == Enemy::Status::Wind, c.windy);
    }
}

TEST_F(EnemyEffectsTest, ALightningBoltStrikesOnceAndLeavesItsShockOnTheBodyForTwoSeconds) {
    Enemy_Knight& e = Soldier({6, 2, -1}, "paladin");
    engine.Step();
    e.myHealthControl->SetMax(2000);  // two bolts must not fell it: the shock is watched for 2 s
    engine::GameObject& bolt = Effect("Spell: Lightning", 2);
    e.OnParticleHit(bolt);
    // The same object hits twice, as one bolt's particles may, yet only 300 is taken: 2000 becomes
    // 1700. The new bolt further down brings it to 1400.
    e.OnParticleHit(bolt);
    EXPECT_FLOAT_EQ(e.myHealthControl->GetCurrent(), e.myHealthControl->GetMax() - 300);
    // The torso is the first child of the enemy's first child, so this check depends on the order
    // of parts in the paladin's model.
    engine::Transform* torso = e.transform().GetChild(0)->GetChild(0);
    ASSERT_EQ(torso->ChildCount(), 1) << "the shock clings to the first part of the body";
    e.OnParticleHit(Effect("Spell: Lightning", 2));  // another bolt
    EXPECT_FLOAT_EQ(e.myHealthControl->GetCurrent(), e.myHealthControl->GetMax() - 600);
    // Slightly more than the two seconds, so that the shock's removal doesn't hang on the exact
    // frame.
    Seconds(2.1f);
    EXPECT_EQ(torso->ChildCount(), 0);
}

TEST_F(EnemyEffectsTest, AHeadbuttZoneHurtsByItsTopazsDamage) {
    Enemy_Knight& e = Soldier({6, 2, -1}, "heavy");
    engine.Step();
    engine::GameObject& topaz = Scene().CreateObject("Topaz");
    topaz.AddComponent<Defender_Topaz>();
    Defender_Topaz::headbuttDamage = 120;  // shared by every Topaz
    // The zone is a child of the object that carries the Topaz, and the enemy knows it by its tag.
    engine::GameObject& zone = Scene().CreateObject("Zone", &topaz);
    zone.SetTag("Topaz Headbutt");
    auto& trigger = zone.AddComponent<engine::BoxCollider>();
    e.OnTriggerBegin(trigger);
    EXPECT_FLOAT_EQ(e.myHealthControl->GetCurrent(), e.myHealthControl->GetMax() - 120);
    engine::GameObject& other = Scene().CreateObject("Stone");
    other.SetTag("Defender");
    // A collider with another tag must cost nothing, so the loss stays at 120 instead of growing
    // to 240.
    e.OnTriggerBegin(other.AddComponent<engine::BoxCollider>());
    EXPECT_FLOAT_EQ(e.myHealthControl->GetCurrent(), e.myHealthControl->GetMax() - 120);
    // The damage is static and would otherwise stay at 120 for every later test.
    Defender_Topaz::headbuttDamage = Defender_Topaz::kHeadbuttDamage;
}

TEST_F(EnemyEffectsTest, ABardsBuffIsTakenOnceAndItsEndRestoresDamageAndSpeed) {
    Enemy_Knight& e = Soldier({8, 4, -1}, "knight");
    engine.Step();
    const float damage = e.attackDamage;
    const float speed = e.currentMoveSpeed;
    Enemy::activateMagicBuff.Invoke();
    // A second song must not stack: damage stays at 1.5 times rather than 2.25, and speed at 1.25
    // times rather than 1.5625.
    Enemy::activateMagicBuff.Invoke();
    EXPECT_TRUE(e.myHealthControl->hasBuff);
    EXPECT_FLOAT_EQ(e.attackDamage, damage * 1.5f);
    EXPECT_FLOAT_EQ(e.currentMoveSpeed, speed * 1.25f);
    EXPECT_TRUE(e.magicBuffParticles->IsPlaying());
    Enemy::endMagicBuff.Invoke();
    // Ending twice must not undo the buff twice, which would push damage and speed below where
    // they began.
    Enemy::endMagicBuff.Invoke();
    EXPECT_FALSE(e.myHealthControl->hasBuff);
    EXPECT_FLOAT_EQ(e.attackDamage, damage);
    EXPECT_FLOAT_EQ(e.currentMoveSpeed, speed);
    // Only the emission has to stop; whether particles already in the air are still playing is
    // left open.
    EXPECT_FALSE(e.magicBuffParticles->IsEmitting());
}

TEST_F(EnemyEffectsTest, AnEnemyGoneByDeathOrByDestructionLeavesEveryBroadcastList) {
    Enemy_Knight& dies = Soldier({8, 4, -1});
    Enemy_Knight& removed = Soldier({8, 2, -1});
    Enemy_Knight& stays = Soldier({8, 1, -1});
    engine.Step();
    // Counts are compared with this starting point, so other listeners in the scene don't matter.
    // The same number serves for endMagicBuff, as an enemy joins and leaves both buff lists
    // together.
    const std::size_t buffs = Enemy::activateMagicBuff.LiveCount();
    const std::size_t cheers = GameStatus::endGameDelegate.LiveCount();
    dies.DeathSequence(true);
    EXPECT_EQ(Enemy::activateMagicBuff.LiveCount(), buffs - 1);
    EXPECT_EQ(Enemy::endMagicBuff.LiveCount(), buffs - 1);
    EXPECT_EQ(GameStatus::endGameDelegate.LiveCount(), cheers - 1);
    // Destroyed without dying (the scene is left, a script removes it).
    engine::GameObject::Destroy(removed.gameObject());
    // The destroyed enemy leaves the lists by the end of this frame, without DeathSequence having
    // run.
    engine.Step();
    EXPECT_EQ(Enemy::activateMagicBuff.LiveCount(), buffs - 2);
    EXPECT_EQ(GameStatus::endGameDelegate.LiveCount(), cheers - 2);
    Enemy::activateMagicBuff.Invoke();  // a song now reaches only the one left
    EXPECT_TRUE(stays.myHealthControl->hasBuff);
    // Loading an empty scene drops the last enemy too. The call after it would reach a dead object
    // if any entry had stayed.
    engine.LoadSceneNow(6, "next", [](engine::Scene&) {});
    EXPECT_EQ(Enemy::activateMagicBuff.LiveCount(), 0u);
    Enemy::activateMagicBuff.Invoke();  // nothing left behind to call
}

TEST_F(EnemyEffectsTest, ADebugClickKillsOnlyWithTheDebugSwitchOn) {
    Enemy_Knight& e = Soldier({8, 4, -1});
    engine.Step();
    e.OnPointerPress();
    EXPECT_TRUE(e.myHealthControl->isAlive);
    DebugWindow::debugOpen = true;
    e.OnPointerPress();
    // Switched off before the check, so that a failure can't leave debug clicks on for other
    // tests.
    DebugWindow::debugOpen = false;
    EXPECT_FALSE(e.myHealthControl->isAlive);
}

}  // namespace
}  // namespace kivalor::testing
