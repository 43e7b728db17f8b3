// The built-in player: it acts only through the pointer, as a person would, taking meat drops and
// ripe plants, planting on the back column first and answering each soldier's lane with a Ruby.
#include "FieldFixture.h"

#include "combat/Enemy.h"
#include "field/FieldAutoplay.h"
#include "field/MeatDrop.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class FieldAutoplayTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // The autoplay is called through static functions, so what it remembers would otherwise
        // carry over from one test to the next.
        FieldAutoplay::Reset();
    }
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        // 60 frames make a second, so 6 seconds are 360 rounds. The player acts before the engine
        // steps, so that its pointer input is there for that same frame.
        for (long f = 0; f < std::lround(seconds * 60); ++f) {
            if (done()) return true;
            FieldAutoplay::Frame();
            engine.Step();
        }
        // Checks once more, so a goal reached in the very last frame still counts.
        return done();
    }
    bool DefenderOn(int kind, Vec3 square) {
        for (Defender* d : All<Defender>()) {
            if (d->myDefenderType == kind && d->transform().Position() == square) return true;
        }
        return false;
    }
};

TEST_F(FieldAutoplayTest, ItTakesMeatDropsAndRipePlantsThroughThePointer) {
    LoadField({Egg::Plant, Egg::Ruby}, 0);
    Meat().CreateMeatDrop({7, 2});
    engine::GameObject& o = Scene().Instantiate(Templates::Find("meat_plant")->prefab, Vec3{1, 4, -1});
    MeatPlant& plant = *o.GetComponent<MeatPlant>();
    // Shortened so that the plant ripens well within the six seconds allowed.
    plant.growthTime = 1;
    ASSERT_TRUE(PlayUntil([&] { return Meat().currentPoints >= MeatDrop::kMeatValue + plant.pointsPerMeat; }, 6));
    // The loop stops at this sum or more; equality shows that nothing was paid twice.
    EXPECT_EQ(Meat().currentPoints, MeatDrop::kMeatValue + plant.pointsPerMeat);
}

TEST_F(FieldAutoplayTest, ItPlantsOnTheBackColumnFirstAndPutsARubyWhereASoldierComes) {
    // Exactly the price of one plant, so the first choice of square can be seen on its own.
    LoadField({Egg::Plant, Egg::Ruby}, DefenderTuning::Current().Of(Egg::Plant).cost);
    ASSERT_TRUE(PlayUntil([&] { return GridController::plantCount == 1; }, 6));
    EXPECT_EQ(All<MeatPlant>().front()->transform().Position(), (Vec3{1, 3, -1})) << "the middle of the back column";
    engine::GameObject& soldier = Scene().Instantiate(Templates::Find("soldier")->prefab, Vec3{11, 4, 0});
    // Keeps the soldier in lane 4 at the far right, a threat that never arrives.
    soldier.GetComponent<Enemy>()->baseMoveSpeed = 0;
    // Enough for one Ruby. Spending the meat on a plant instead would raise plantCount, which is
    // checked below.
    Meat().AddPoints(DefenderTuning::Current().Of(Egg::Ruby).cost);
    ASSERT_TRUE(PlayUntil([&] { return DefenderOn(Egg::Ruby, {2, 4, -1}); }, 8)) << FieldAutoplay::LastAction();
    EXPECT_EQ(GridController::plantCount, 1) << "the threatened lane came before more plants";
}

}  // namespace
}  // namespace kivalor::testing
