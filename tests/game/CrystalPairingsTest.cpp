// Every dragon kind with every crystal colour, side by side, in play. Each row gives the day's one
// crystal to a kind in a colour on the crystal screen (the crystal, the kind's egg button, the
// colour, play), then plays that kind from the bar on a small field and measures what the game does:
// the meat its egg takes and how long its button recharges, the blows it deals to soldiers standing
// in its lane and in the lane beside, how fast it runs, how long it blows before it tires, how soon
// its meat grows, and how much it takes to fell it. A row without a crystal on the kind gives the
// kind's plain figures; a colour changes only the figures its row says.
#include "FieldFixture.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "combat/Enemy.h"
#include "content/CrystalScreenPiece.h"
#include "dragons/Defender_Crystal.h"
#include "dragons/Defender_Emerald.h"
#include "dragons/Defender_Ruby.h"
#include "dragons/Defender_Topaz.h"
#include "dragons/Defender_Tornado.h"
#include "engine/AnimatorController.h"
#include "engine/Animators.h"
#include "engine/Handle.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/DragonRigs.h"
#include "progression/CrystalManager.h"
#include "progression/CrystalManagerUI.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kNone = CrystalManager::kNone;
constexpr int kRed = CrystalManager::kRed;
constexpr int kBlue = CrystalManager::kBlue;
constexpr int kGreen = CrystalManager::kGreen;
constexpr float kSoldierHealth = 1000;

// What one kind does in play with one crystal (or none). A figure that does not concern the kind
// stays 0.
struct Play {
    float cost = 0;      // meat its egg (the Emerald: its attack) takes from the counter
    float recharge = 0;  // seconds its button recharges after an egg laid while one of its kind stands
    // Damage its first blow deals a soldier standing ahead in its lane: a fireball, a shard or a bolt;
    // the Tornado's wind in its first two seconds; the plant's poison as it dies; the Emerald's attack
    // on one at the far end of its target lane.
    float blow = 0;
    float every = 0;     // seconds from its first blow to its second
    float beside = 0;    // damage the same attack deals a soldier one lane up (near the Emerald's target)
    float felledBy = 0;  // damage it takes, in blows of 50, before it falls
    float sparkle = 0;   // 1 when a hit makes it sparkle green
    float run = 0;       // seconds a move two squares along its lane takes
    float flap = 0;      // seconds the Tornado blows before it is tired
    float meat = 0;      // seconds the plant's first piece of meat takes to grow
};

struct Row {
    int kind;
    int colour;
    const char* what;
    Play expected;
};

class CrystalPairingsTest : public FieldFixture {
protected:
    static constexpr int kLane = 2;       // where the measured dragon stands, the soldiers in it and above
    static constexpr int kSpareLane = 5;  // its second egg's lane, kept clear of soldiers

    void TearDown() override {
        Defender_Ruby::atkDamage = Defender_Ruby::kBaseDamage;
        Defender_Ruby::crystalUpgd = kNone;
        Defender_Emerald::crystalUpgd = kNone;
        Defender_Crystal::crystalUpgd = kNone;
        Defender_Tornado::crystalUpgd = kNone;
        Defender_Topaz::crystalUpgd = kNone;
        Defender_Topaz::lgtDamage = Defender_Topaz::kLightningDamage;
        CrystalManager::Reset();  // no crystal of these days reaches a later test's plants
        FieldFixture::TearDown();
    }

    // Day 19 with day 18 won, every kind on the bar, and the day's crystal given on the crystal
    // screen to `kind` in `colour` (kNone: to another kind, in red) and confirmed.
    void ConfirmCrystal(int kind, int colour) {
        GameSettings::SetLevelDone(18);
        CrystalManager::Reset();
        engine.LoadSceneNow(19, "Day 19", [this](engine::Scene& s) {
            engine::GameObject& cam = s.CreateObject("Main Camera");
            cam.SetTag("MainCamera");
            cam.transform().SetPosition(kCameraAt);
            cam.AddComponent<engine::Camera>();
            s.CreateObject("Sound Board").AddComponent<SoundBoard>();
            FieldScene::BuildGrid(s);
            spawner = &s.CreateObject("Spawner").AddComponent<EnemySpawner>();
            FieldScene::BuildBar(s, {0, 1, 2, 3, 4, 5}, 1000);
            CrystalScreenPiece::Build(s);
        });
        engine.Step();
        CrystalManagerUI& ui = *CrystalManagerUI::instance;
        ui.OpenCrystalUI();
        ASSERT_TRUE(RunUntil([&] { return ui.PanelUp(); }, 3));
        Press(ui.bigCrystals[0]);
        PressButton(colour == kNone ? (kind == Egg::Topaz ? Egg::Ruby : Egg::Topaz) : kind);
        Press(ui.colorControls[static_cast<size_t>(colour == kNone ? kRed : colour)]);
        Press(ui.playControl);
        ASSERT_FALSE(CrystalManagerUI::open);
        ASSERT_TRUE(RunUntil([] { return UIManager::buttonsEnabled; }, 2));
        Meat().AddPoints(5000);  // whatever the day starts with: meat is not what is measured
        engine::Trace::ClearCaptured();
    }
    void Press(const engine::Handle<engine::GameObject>& control) {
        ASSERT_TRUE(control && control->ActiveInHierarchy());
        PressAt(control->GetComponent<engine::Button>()->ScreenCenter());
    }

    // A soldier that stands where it is put, with a known health; held weakly, since a fallen one's
    // body is taken off the field.
    engine::Handle<HealthControl> StandingSoldier(Vec3 at) {
        engine::GameObject& o = Scene().Instantiate(Templates::Find("soldier")->prefab, at);
        o.GetComponent<Enemy>()->baseMoveSpeed = 0;
        auto* health = o.GetComponent<HealthControl>();
        health->maxHealth = kSoldierHealth;
        health->currentHealth = kSoldierHealth;
        return health;
    }
    // The length of one of a rig's clips.
    static float ClipSeconds(const char* rig, const char* clip) {
        const auto controller = engine::Animators::Get(rig);
        const int at = controller != nullptr ? controller->FindClip(clip) : -1;
        EXPECT_GE(at, 0) << rig << " has no clip " << clip;
        return at >= 0 ? controller->Clips()[static_cast<size_t>(at)]->Length() : 0;
    }
    // The health a soldier has lost: all of it once its body is gone.
    static float Lost(const engine::Handle<HealthControl>& soldier) {
        const HealthControl* health = soldier.Get();
        return kSoldierHealth - (health != nullptr ? health->GetCurrent() : 0);
    }

    // The player lays the kind's egg on a square (or sends the Emerald at it); the meat it took.
    float Lay(int kind, Vec2 square) {
        EXPECT_TRUE(RunUntil([] { return UIManager::buttonsEnabled; }, 6)) << "the mascot is home";
        const int before = Meat().currentPoints;
        PressButton(kind);
        Click(square);
        EXPECT_TRUE(Button(kind).isOnCoolDown) << "the egg went";
        return static_cast<float>(before - Meat().currentPoints);
    }
    // Seconds until the kind's button has recharged.
    float Recharge(int kind) {
        const double from = engine::Time::GameTime();
        EXPECT_TRUE(RunUntil([&] { return !Button(kind).isOnCoolDown; }, 60));
        return static_cast<float>(engine::Time::GameTime() - from);
    }
    // The kind's dragon (or plant) standing on a square once it has started.
    template <class T>
    T* Hatched(Vec2 square) {
        T* found = nullptr;
        RunUntil(
            [&] {
                for (T* t : All<T>()) {
                    if (Vec2::Distance(t->transform().Position().XY(), square) < 0.1f) found = t;
                }
                if constexpr (std::is_base_of_v<Defender, T>) return found != nullptr && found->activated;
                return found != nullptr;
            },
            6);
        EXPECT_NE(found, nullptr) << "nothing started on " << square.x << "," << square.y;
        return found;
    }
    // Blows of 50 until it falls, the damage they took; and whether the first made it sparkle green.
    static void Fell(engine::GameObject& o, Play& got) {
        HealthControl& health = *o.GetComponent<HealthControl>();
        engine::Transform* green = o.transform().Find("Green Hit");
        health.TakeDamage(50);
        got.felledBy = 50;
        got.sparkle = green != nullptr && green->gameObject().GetComponent<engine::ParticleSystem>()->IsPlaying();
        while (health.isAlive && got.felledBy < 100000) {
            health.TakeDamage(50);
            got.felledBy += 50;
        }
    }
    // Seconds a dragon's move from its square to two squares on takes.
    float Run(Defender& d) {
        const Vec3 to = d.transform().Position() + Vec3{2, 0, 0};
        const double from = engine::Time::GameTime();
        d.StartSequence(d.MoveToPos(to));
        EXPECT_TRUE(RunUntil([&] { return !d.isMoving; }, 5));
        EXPECT_EQ(d.transform().Position(), to);
        return static_cast<float>(engine::Time::GameTime() - from);
    }
    // The first blow a soldier takes, what the soldier above has lost by then, and the seconds to
    // the second blow.
    void WatchBlows(const engine::Handle<HealthControl>& soldier, const engine::Handle<HealthControl>& above,
                    double maxSeconds, Play& got) {
        std::vector<double> at;
        float last = 0;
        for (long f = 0; f < std::lround(maxSeconds * 60) && at.size() < 2; ++f) {
            engine.Step();
            const float lost = Lost(soldier);
            if (lost <= last) continue;
            if (at.empty()) {
                got.blow = lost;
                got.beside = Lost(above);
            }
            at.push_back(engine::Time::GameTime());
            last = lost;
        }
        if (at.size() == 2) got.every = static_cast<float>(at[1] - at[0]);
        if (at.empty()) got.beside = Lost(above);
    }

    // ---- each kind in play ----

    // Two eggs from the bar: the first stands in the measured lane, the second (laid while the first
    // stands, so its recharge is the pairing's) is felled. Then the first's run and attack.
    template <class T>
    Play PlayDragon(int kind, float firstX) {
        Play got;
        got.cost = Lay(kind, {firstX, kLane});
        T* first = Hatched<T>({firstX, kLane});
        Recharge(kind);
        Lay(kind, {firstX, kSpareLane});
        got.recharge = Recharge(kind);
        if (T* second = Hatched<T>({firstX, kSpareLane})) Fell(second->gameObject(), got);
        if (first == nullptr) return got;
        got.run = Run(*first);
        auto ahead = StandingSoldier({8, kLane, 0});
        auto above = StandingSoldier({8, kLane + 1, 0});
        if constexpr (std::is_same_v<T, Defender_Tornado>) {
            EXPECT_TRUE(RunUntil([&] { return first->windIsOn; }, 3));
            const double windOn = engine::Time::GameTime();
            RunSeconds(2);
            got.blow = Lost(ahead);
            got.beside = Lost(above);
            if (RunUntil([&] { return first->Tired(); }, 20))
                got.flap = static_cast<float>(engine::Time::GameTime() - windOn);
        } else {
            WatchBlows(ahead, above, 20, got);
        }
        return got;
    }

    Play PlayPlant() {
        Play got;
        const Vec2 square{3, kLane};
        got.cost = Lay(Egg::Plant, square);
        MeatPlant* plant = Hatched<MeatPlant>(square);
        if (plant == nullptr) return got;
        const double laid = engine::Time::GameTime();
        if (RunUntil([&] { return plant->hasMeat; }, 30))
            got.meat = static_cast<float>(engine::Time::GameTime() - laid);
        Recharge(Egg::Plant);
        Lay(Egg::Plant, {3, kSpareLane});
        got.recharge = Recharge(Egg::Plant);
        if (MeatPlant* second = Hatched<MeatPlant>({3, kSpareLane})) Fell(second->gameObject(), got);
        // Its poison as it dies: a soldier beside it in its lane, one in the lane above.
        auto ahead = StandingSoldier({3.7f, kLane, 0});
        auto above = StandingSoldier({2.4f, kLane + 1, 0});
        RunSeconds(0.2);
        plant->GetComponent<HealthControl>()->TakeDamage(100000);
        RunSeconds(1.5);
        got.blow = Lost(ahead);
        got.beside = Lost(above);
        return got;
    }

    // The Emerald sent at (6, 2): a soldier at the far end of that lane, one a lane up by the target.
    Play PlayEmerald() {
        Play got;
        auto far = StandingSoldier({10, kLane, 0});
        auto near = StandingSoldier({6, kLane + 1, 0});
        RunSeconds(0.2);
        got.cost = Lay(Egg::Emerald, {6, kLane});
        got.recharge = Recharge(Egg::Emerald);
        got.blow = Lost(far);
        got.beside = Lost(near);
        return got;
    }

    Play PlayKind(int kind) {
        switch (kind) {
            case Egg::Plant: return PlayPlant();
            case Egg::Ruby: return PlayDragon<Defender_Ruby>(kind, 3);
            case Egg::Emerald: return PlayEmerald();
            case Egg::Crystal: return PlayDragon<Defender_Crystal>(kind, 3);
            case Egg::Tornado: return PlayDragon<Defender_Tornado>(kind, 3);
            default: return PlayDragon<Defender_Topaz>(kind, 4);  // on (3, 2) and (4, 2)
        }
    }
};

TEST_F(CrystalPairingsTest, EveryKindWithEveryColourDoesWhatItsCrystalSaysInPlay) {
    const DefenderTuning& tuning = DefenderTuning::Current();
    const KindTuning& plant = tuning.Of(Egg::Plant);
    const KindTuning& ruby = tuning.Of(Egg::Ruby);
    const KindTuning& emerald = tuning.Of(Egg::Emerald);
    const KindTuning& crystal = tuning.Of(Egg::Crystal);
    const KindTuning& tornado = tuning.Of(Egg::Tornado);
    const KindTuning& topaz = tuning.Of(Egg::Topaz);
    const float growth = tuning.plantGrowthTime;
    const float rubyEvery = tuning.rubyAttackInterval;
    const float stamina = tuning.tornadoStamina;
    const float shardEvery = Defender_Crystal::kAttackSeconds;
    // From one bolt to the next: the big sneeze, its rest, then each pre-sneeze and the pause after it
    // (the Topaz template's rhythm: a rest of 4 s, two pre-sneezes, pauses of 1 s); with blue a rest
    // of 3 s and no pre-sneeze.
    const float sneeze = ClipSeconds(TopazRig::kRig, "sneeze");
    const float preSneeze = ClipSeconds(TopazRig::kRig, "preSneeze");
    const float boltEvery = sneeze + 4 + 2 * (preSneeze + 1);
    const float blueBoltEvery = sneeze + Defender_Topaz::kBlueCrystalInterval;
    // A crystal's quicker recharge never makes an egg slower to ready than the kind's own.
    const float rubyBlueRecharge = std::min(ruby.cooldown, Defender_Ruby::kBlueCrystalCooldown);
    const float crystalBlueRecharge = std::min(crystal.cooldown, Defender_Crystal::kBlueCrystalCooldown);
    const float emeraldBlueRecharge = std::min(emerald.cooldown, Defender_Emerald::kBlueCrystalCooldown);
    const auto cost = [&](int kind) { return static_cast<float>(tuning.Of(kind).cost); };
    const float kill = kSoldierHealth;
    const float two = 2;  // squares run

    // clang-format off
    const Row rows[] = {
        {Egg::Plant, kNone, "plain: its poison in its own lane",
         {.cost = cost(Egg::Plant), .recharge = plant.cooldown, .blow = kill, .felledBy = plant.health, .meat = growth}},
        {Egg::Plant, kRed, "meat 1.5 times slower, its poison in every lane",
         {.cost = cost(Egg::Plant), .recharge = plant.cooldown, .blow = kill, .beside = kill, .felledBy = plant.health, .meat = 1.5f * growth}},
        {Egg::Plant, kBlue, "meat in 0.6 of the time",
         {.cost = cost(Egg::Plant), .recharge = plant.cooldown, .blow = kill, .felledBy = plant.health, .meat = 0.6f * growth}},
        {Egg::Plant, kGreen, "1000 health, a green sparkle when hit",
         {.cost = cost(Egg::Plant), .recharge = plant.cooldown, .blow = kill, .felledBy = 1000, .sparkle = 1, .meat = growth}},

        {Egg::Ruby, kNone, "plain: fireballs of 100",
         {.cost = cost(Egg::Ruby), .recharge = ruby.cooldown, .blow = 100, .every = rubyEvery, .felledBy = ruby.health, .run = two / ruby.moveSpeed}},
        {Egg::Ruby, kRed, "lava fireballs of 175",
         {.cost = cost(Egg::Ruby), .recharge = ruby.cooldown, .blow = 175, .every = rubyEvery, .felledBy = ruby.health, .run = two / ruby.moveSpeed}},
        {Egg::Ruby, kBlue, "spits every 1.25 s, runs at 3, recharges no slower",
         {.cost = cost(Egg::Ruby), .recharge = rubyBlueRecharge, .blow = 100, .every = 1.25f, .felledBy = ruby.health, .run = two / 3}},
        {Egg::Ruby, kGreen, "twice the health, full, a green sparkle",
         {.cost = cost(Egg::Ruby), .recharge = ruby.cooldown, .blow = 100, .every = rubyEvery, .felledBy = 2 * ruby.health, .sparkle = 1, .run = two / ruby.moveSpeed}},

        {Egg::Emerald, kNone, "plain: sweeps its target's lane",
         {.cost = cost(Egg::Emerald), .recharge = emerald.cooldown, .blow = kill}},
        {Egg::Emerald, kRed, "a lava ball bursting on the target's area",
         {.cost = cost(Egg::Emerald), .recharge = emerald.cooldown, .beside = kill}},
        {Egg::Emerald, kBlue, "sweeps, recharges in 20 s",
         {.cost = cost(Egg::Emerald), .recharge = emeraldBlueRecharge, .blow = kill}},
        {Egg::Emerald, kGreen, "sweeps for less meat",
         {.cost = static_cast<float>(emerald.greenCrystalCost), .recharge = emerald.cooldown, .blow = kill}},

        {Egg::Crystal, kNone, "plain: no shot",
         {.cost = cost(Egg::Crystal), .recharge = crystal.cooldown, .felledBy = crystal.health, .run = two / crystal.moveSpeed}},
        {Egg::Crystal, kRed, "shards of 100 along its lane every 1.6 s",
         {.cost = cost(Egg::Crystal), .recharge = crystal.cooldown, .blow = 100, .every = shardEvery, .felledBy = crystal.health, .run = two / crystal.moveSpeed}},
        {Egg::Crystal, kBlue, "runs at 3, recharges no slower",
         {.cost = cost(Egg::Crystal), .recharge = crystalBlueRecharge, .felledBy = crystal.health, .run = two / 3}},
        {Egg::Crystal, kGreen, "twice the health, full, a green sparkle",
         {.cost = cost(Egg::Crystal), .recharge = crystal.cooldown, .felledBy = 2 * crystal.health, .sparkle = 1, .run = two / crystal.moveSpeed}},

        {Egg::Tornado, kNone, "plain: harmless wind for its stamina",
         {.cost = cost(Egg::Tornado), .recharge = tornado.cooldown, .felledBy = tornado.health, .run = two / tornado.moveSpeed, .flap = stamina}},
        {Egg::Tornado, kRed, "its wind burns 50 a second",
         {.cost = cost(Egg::Tornado), .recharge = tornado.cooldown, .blow = 100, .felledBy = tornado.health, .run = two / tornado.moveSpeed, .flap = stamina}},
        {Egg::Tornado, kBlue, "blows twice as long",
         {.cost = cost(Egg::Tornado), .recharge = tornado.cooldown, .felledBy = tornado.health, .run = two / tornado.moveSpeed, .flap = 2 * stamina}},
        {Egg::Tornado, kGreen, "its egg for less meat",
         {.cost = static_cast<float>(tornado.greenCrystalCost), .recharge = tornado.cooldown, .felledBy = tornado.health, .run = two / tornado.moveSpeed, .flap = stamina}},

        {Egg::Topaz, kNone, "plain: bolts of 300 along its lane",
         {.cost = cost(Egg::Topaz), .recharge = topaz.cooldown, .blow = 300, .every = boltEvery, .felledBy = topaz.health, .run = two / topaz.moveSpeed}},
        {Egg::Topaz, kRed, "bolts of 200 in its lane and the lanes beside",
         {.cost = cost(Egg::Topaz), .recharge = topaz.cooldown, .blow = 200, .every = boltEvery, .beside = 200, .felledBy = topaz.health, .run = two / topaz.moveSpeed}},
        {Egg::Topaz, kBlue, "a bolt every 3 s and its sneeze, no pre-sneezes",
         {.cost = cost(Egg::Topaz), .recharge = topaz.cooldown, .blow = 300, .every = blueBoltEvery, .felledBy = topaz.health, .run = two / topaz.moveSpeed}},
        {Egg::Topaz, kGreen, "twice the health, full, a green sparkle",
         {.cost = cost(Egg::Topaz), .recharge = topaz.cooldown, .blow = 300, .every = boltEvery, .felledBy = 2 * topaz.health, .sparkle = 1, .run = two / topaz.moveSpeed}},
    };
    // clang-format on
    const float seconds = 0.1f;  // a few frames either way
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(Egg::Name(row.kind)) + " " + std::to_string(row.colour) + ": " + row.what);
        ConfirmCrystal(row.kind, row.colour);
        if (HasFatalFailure()) return;
        const Play got = PlayKind(row.kind);
        const Play& want = row.expected;
        EXPECT_FLOAT_EQ(got.cost, want.cost);
        EXPECT_NEAR(got.recharge, want.recharge, seconds);
        EXPECT_NEAR(got.blow, want.blow, 2);
        EXPECT_NEAR(got.every, want.every, seconds);
        EXPECT_NEAR(got.beside, want.beside, 2);
        EXPECT_FLOAT_EQ(got.felledBy, want.felledBy);
        EXPECT_FLOAT_EQ(got.sparkle, want.sparkle);
        EXPECT_NEAR(got.run, want.run, seconds);
        EXPECT_NEAR(got.flap, want.flap, seconds);
        EXPECT_NEAR(got.meat, want.meat, seconds);
    }
}

}  // namespace
}  // namespace kivalor::testing
