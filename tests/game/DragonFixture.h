#pragma once
// A field for one dragon kind's tests: the kind hatched on a square, soldiers standing where they
// are put in front of it, day 19 with its one crystal paired with the kind in a colour, and the
// sounds the trace heard. The kind's crystal is taken off again after each test.
#include <cstddef>
#include <string>

#include "FieldFixture.h"
#include "combat/Enemy.h"
#include "combat/HealthControl.h"
#include "progression/CrystalManager.h"

namespace kivalor::testing {

// D is the kind's class and kKind its egg; kElsewhere is the kind the day's crystal goes to when a
// test wants none on this one.
template <class D, int kKind, int kElsewhere = Egg::Topaz>
class DragonFixture : public FieldFixture {
protected:
    void TearDown() override {
        D::crystalUpgd = -1;
        FieldFixture::TearDown();
    }

    D& Dragon(engine::Vec3 at) { return static_cast<D&>(Hatch(kKind, at)); }
    // A soldier that stands where it is put, on the lane registry, with plenty of health.
    Enemy& StandingSoldier(engine::Vec3 at, float health = 100000) {
        engine::GameObject& o = Scene().Instantiate(Templates::Find("soldier")->prefab, at);
        Enemy& e = *o.GetComponent<Enemy>();
        e.baseMoveSpeed = 0;
        o.GetComponent<HealthControl>()->maxHealth = health;
        o.GetComponent<HealthControl>()->currentHealth = health;
        return e;
    }
    // Day 19 with day 18 won and the one crystal paired with the kind in a colour (-1: with the
    // other kind), loaded as the crystal screen loads it, with the bar of the plant and the kind.
    void LoadCrystalDay(int colour) {
        GameSettings::SetLevelDone(18);
        GameSettings::SetCrystalConfig(colour < 0 ? 100000 * kElsewhere : 100000 * kKind + 10000 * colour);
        CrystalManager::Reset();
        CrystalManager::LoadCrystalConfig(19);
        LoadFieldScene(19, "Day 19", {Egg::Plant, kKind}, 1000);
    }
    static float Health(const Enemy& e) { return e.GetComponent<HealthControl>()->GetCurrent(); }
    // How often a sound was played.
    static std::size_t CountSfx(const char* sfx) {
        std::size_t n = 0;
        for (const std::string& line : Events("sfx"))
            n += line.find(std::string("\"") + sfx + "\"") != std::string::npos;
        return n;
    }
};

}  // namespace kivalor::testing
