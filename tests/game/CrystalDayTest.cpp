// The crystals in a whole battle day: from day 19 the day waits on the crystal screen (its bar in
// but no egg placed) and starts at its confirmation; the crystal on the field of an award day is
// tapped once, flies to the cave, and brings a day already won its victory at the end of its flight.
#include "BattleFixture.h"

#include "content/CrystalScreenPiece.h"
#include "content/Scenes.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "field/DefenderButton.h"
#include "field/GridController.h"
#include "field/MascotBehavior.h"
#include "field/UIManager.h"
#include "progression/CrystalManager.h"
#include "progression/CrystalManagerUI.h"
#include "progression/CrystalObject.h"
#include "story/Tutorial.h"

namespace kivalor::testing {
namespace {

class CrystalDayTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        RegisterScenes();  // the screen opens on the days before the build's last scenes
    }
    void PressAt(engine::Vec2 screen) {
        engine::Input::FeedPointerPosition(screen);
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, true);
        engine.Step();
        engine::Input::FeedMouseButton(engine::Input::kLeft, false);
        engine.Step();
    }
    void Tap(engine::Vec2 world) { PressAt(engine::Camera::Main()->WorldToScreenPoint({world, 0})); }
};

TEST_F(CrystalDayTest, FromDay19TheDayWaitsForTheCrystalScreenAndStartsAtItsConfirmation) {
    DayData day = Day({Wave({Enemy(30, kStill)})});
    day.defenderButtons = {0, 1};
    Load(day, 20);
    ASSERT_TRUE(RunUntil([] { return CrystalManagerUI::instance && CrystalManagerUI::instance->PanelUp(); }, 6));
    EXPECT_EQ(Count("crystal_screen"), 1u);
    RunSeconds(5);
    EXPECT_FALSE(Status().DayStarted()) << "the day waits for the player's crystals";
    for (auto& h : UIManager::DefenderButtonList) EXPECT_STREQ(h->State(), "ready") << "the bar is in";
    CrystalManagerUI& ui = *CrystalManagerUI::instance;
    PressAt(ui.playControl->GetComponent<engine::Button>()->ScreenCenter());
    EXPECT_TRUE(Status().DayStarted());
    EXPECT_FALSE(CrystalManagerUI::open);
    EXPECT_EQ(GameSettings::CrystalConfig(), 100000);
    EXPECT_EQ(Count("crystal_screen"), 2u);
}

TEST_F(CrystalDayTest, TheFieldCrystalFliesToTheCaveOnceAndWinsADayAlreadyWon) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won);
        Load(Day({Wave({Enemy(60, kStill)})}), 18);
        RunOpening();
        engine::Trace::ClearCaptured();
        Tutorial::waitForCrystal = true;
        engine::GameObject& o =
            CrystalScreenPiece::BuildFieldCrystal(*engine.ActiveScene(), {7, 2, -2}, CrystalManager::colorRed);
        engine.Step();
        ASSERT_EQ(Count("crystal_drop"), 1u);
        Status().levelComplete = won;
        Tap({7, 2.1f});
        Tap({7, 2.1f});  // a second tap on the lifting crystal
        EXPECT_EQ(Count("crystal_pickup"), 1u);
        auto& crystal = *o.GetComponent<CrystalObject>();
        EXPECT_FALSE(crystal.shadow->ActiveSelf());
        RunSeconds(1.1);
        EXPECT_NEAR(o.transform().Position().x, CrystalObject::kCentre.x, 0.01f);
        EXPECT_NEAR(o.transform().LocalScale().x, CrystalObject::kLargeScale, 0.01f);
        ASSERT_TRUE(RunUntil([&] { return crystal.inCave; }, 4));
        EXPECT_NEAR(o.transform().Position().x, MascotBehavior::insideCavePos.x, 0.01f);
        EXPECT_FALSE(Tutorial::waitForCrystal);
        RunSeconds(0.5);
        EXPECT_EQ(Count("win"), won ? 1u : 0u);
    }
}

}  // namespace
}  // namespace kivalor::testing
