// Choosing a kind on the bar and a square on the grid: what the grid marks under the pointer, what
// a click there spends and reserves, and every way a square is refused.
#include "FieldFixture.h"

#include <algorithm>

#include "engine/Physics.h"

namespace kivalor::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class FieldPlacementTest : public FieldFixture {};

TEST_F(FieldPlacementTest, AClickOnAMarkedSquareSpendsReservesAndSendsTheMascot) {
    LoadField({Egg::Plant, Egg::Ruby}, 300);
    PressButton(Egg::Ruby);
    ASSERT_TRUE(GridController::isPlacing);
    EXPECT_EQ(GridController::defenderType, Egg::Ruby);
    MoveTo({3, 2});
    ASSERT_NE(MarkerAt({3, 2, -1}), nullptr) << "the square under the pointer is marked";
    Click({3, 2});
    EXPECT_EQ(Meat().currentPoints, 300 - DefenderTuning::Current().Of(Egg::Ruby).cost);
    EXPECT_TRUE(GridController::IsReserved({3, 2, -1}));
    EXPECT_FALSE(GridController::isPlacing);
    EXPECT_EQ(GridController::defenderType, -1);
    EXPECT_TRUE(Button(Egg::Ruby).isOnCoolDown);
    EXPECT_FALSE(UIManager::buttonsEnabled) << "the mascot is out";
    ASSERT_EQ(Events("egg").size(), 1u);
    EXPECT_NE(Events("egg")[0].find("\"kind\":\"ruby\",\"x\":3,\"y\":2}"), std::string::npos) << Events("egg")[0];
}

}  // namespace
}  // namespace kivalor::testing
