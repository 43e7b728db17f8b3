// The egg-button bar: when a button can be pressed (meat, the mascot, its cooldown), choosing and
// cancelling, the bar coming in, and the cooldown's length.
#include "FieldFixture.h"

#include "engine/ui/UiSystem.h"
#include "field/CancelButton.h"
#include "progression/CrystalManagerUI.h"

namespace kivalor::testing {
namespace {

class FieldBarTest : public FieldFixture {};

TEST_F(FieldBarTest, AButtonIsPressableWithItsCostInMeatWhileTheBarIsOnAndItIsNotRecharging) {
    const int cost = DefenderTuning::Current().Of(Egg::Ruby).cost;
    struct Case {
        const char* what;
        int meat;
        bool barOff;
        bool cooling;
        bool pressable;
        bool grey;
    };
    // Grey and pressable aren't opposites: a recharging button with enough meat can't be pressed
    // but isn't grey, since its shade and clock already show why. Grey stands for too little meat
    // or a bar that is off.
    const Case cases[] = {
        {"more than the cost", cost + 1, false, false, true, false},
        {"exactly the cost", cost, false, false, true, false},
        {"one short", cost - 1, false, false, false, true},
        {"enough, but the mascot is out", cost + 50, true, false, false, true},
        {"enough, but recharging", cost + 50, false, true, false, false},
        {"short and recharging", cost - 1, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadField({Egg::Plant, Egg::Ruby}, c.meat);
        // Both states are set before the meat is checked again, so that the check meets them and
        // mustn't undo them.
        if (c.cooling) Button(Egg::Ruby).StartCooldown();
        if (c.barOff) UIManager::DisableButtons();
        // Every change of the meat checks the bar again; the cooldown still keeps the button off.
        Meat().AddPoints(0);
        engine.Step();
        EXPECT_EQ(Button(Egg::Ruby).IsPressable(), c.pressable);
        EXPECT_EQ(Button(Egg::Ruby).myGreyOverlay->ActiveSelf(), c.grey);
        PressButton(Egg::Ruby);
        // The press goes to the button whatever its state, so the rows that expect false prove
        // that it was refused.
        EXPECT_EQ(GridController::isPlacing, c.pressable) << "a press chooses the kind only when pressable";
    }
}

TEST_F(FieldBarTest, ChoosingTheSelectedKindAgainCancelsAndAnotherKindReplacesIt) {
    LoadField({Egg::Plant, Egg::Ruby}, 1000);
    PressButton(Egg::Ruby);
    EXPECT_TRUE(GridController::isPlacing);
    EXPECT_EQ(UIManager::currentSelectedButton.Get(), &Button(Egg::Ruby).gameObject());
    // The tint is part of the choice: it moves with the selection and goes back to white on the
    // button that loses it.
    EXPECT_EQ(Button(Egg::Ruby).myImage->color, DefenderButton::kSelectedTint);
    PressButton(Egg::Plant);
    EXPECT_EQ(GridController::defenderType, Egg::Plant);
    EXPECT_EQ(UIManager::currentSelectedButton.Get(), &Button(Egg::Plant).gameObject());
    EXPECT_EQ(Button(Egg::Ruby).myImage->color, engine::Color::White());
    // Plant is the chosen kind by now, so the same press that chose it cancels. The choice, the
    // grid, the selected button and the tint must all be cleared together.
    PressButton(Egg::Plant);
    EXPECT_FALSE(GridController::IsChoosing());
    EXPECT_FALSE(GridController::gridIsOn);
    EXPECT_EQ(UIManager::currentSelectedButton.Get(), nullptr);
    EXPECT_EQ(Button(Egg::Plant).myImage->color, engine::Color::White());
    // The cancel button drops a choice too.
    PressButton(Egg::Ruby);
    PressAt(UIManager::cancelButton->myButton->ScreenCenter());
    EXPECT_FALSE(GridController::IsChoosing());
}

TEST_F(FieldBarTest, TheCooldownLastsTheButtonsCooldownThenFollowsTheMeatAgain) {
    // Two lengths, so that a fixed duration can't pass.
    for (float cooldown : {2.0f, 7.5f}) {
        SCOPED_TRACE(cooldown);
        LoadField({Egg::Plant, Egg::Ruby}, 1000);
        DefenderButton& ruby = Button(Egg::Ruby);
        ruby.myCoolDown = cooldown;
        // The animator's speed is the inverse of the length, 0.5 for 2 seconds, and must be set
        // together with myCoolDown.
        ruby.myAnimator->SetFloat("CDmod", 1 / cooldown);
        ruby.StartCooldown();
        // Brackets the end: with 2 seconds the button is still off at 1.9 and back at 2.1.
        RunSeconds(cooldown - 0.1);
        EXPECT_TRUE(ruby.isOnCoolDown);
        EXPECT_FALSE(ruby.IsPressable());
        RunSeconds(0.2);
        EXPECT_FALSE(ruby.isOnCoolDown);
        EXPECT_TRUE(ruby.IsPressable());
        // Begins a new recharge to be cut short. The button must be pressable straight after
        // EndAllCooldowns, with no frame in between.
        ruby.StartCooldown();
        UIManager::EndAllCooldowns();
        EXPECT_TRUE(ruby.IsPressable()) << "the debug key ends every cooldown";
    }
}

TEST_F(FieldBarTest, TheBarComesInButtonByButtonInKindOrderAndThenChecksTheMeat) {
    // The scene is put together here so that the bar can be seen before it starts; the test itself
    // runs the bar's opening sequence further down.
    engine.LoadSceneNow(2, "Day 2", [](engine::Scene& s) {
        engine::GameObject& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition(kCameraAt);
        cam.AddComponent<engine::Camera>();
        FieldScene::BuildGrid(s);
        // No meat, so the first check greys all three buttons, which makes the moment of that
        // check visible.
        FieldScene::BuildBar(s, {Egg::Plant, Egg::Ruby, Egg::Emerald}, 0);
    });
    engine.Step();
    auto* ui = engine.GetSystem<engine::UiSystem>();
    auto shown = [&](const char* name) { return ui->FindButton(name) != nullptr; };
    EXPECT_FALSE(shown("Plant")) << "hidden until the bar starts";
    // The buttons joined the list in their own order; the bar sorts them by where they stand.
    std::swap(UIManager::DefenderButtonList[0], UIManager::DefenderButtonList[2]);
    Grid().StartSequence(UIManager::StartAllButtons(true));
    ASSERT_EQ(UIManager::DefenderButtonList.size(), 3u);
    // No time has passed since the sequence was started, so the sorting must happen in its first
    // part, before a button comes in. It has to undo the swap above.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(UIManager::DefenderButtonList[i]->myDefenderType, i);
    RunSeconds(0.25);
    EXPECT_FALSE(Button(Egg::Plant).myGreyOverlay->ActiveSelf()) << "not checked before the last button has come";
    // 0.35 s in all: the last button has come and the meat has been checked for the whole bar.
    RunSeconds(0.1);
    for (int kind = 0; kind < 3; ++kind) EXPECT_TRUE(Button(kind).myGreyOverlay->ActiveSelf()) << "no meat: " << kind;
    // Gives the buttons time to finish coming in before they are looked up on the screen.
    RunSeconds(0.3);
    Meat().AddPoints(1000);
    for (const char* name : {"Plant", "Ruby", "Emerald"}) EXPECT_TRUE(shown(name)) << name << " is on screen now";
}

TEST_F(FieldBarTest, WhileTheCrystalScreenIsOpenAPressChoosesNothingForTheField) {
    LoadField({Egg::Plant, Egg::Ruby}, 1000);
    CrystalManagerUI::open = true;
    PressButton(Egg::Ruby);
    // Closed again straight after the press and before the checks: the flag is static and would
    // otherwise stay open for later tests.
    CrystalManagerUI::open = false;
    EXPECT_FALSE(GridController::IsChoosing());
    EXPECT_EQ(UIManager::currentSelectedButton.Get(), nullptr);
}

}  // namespace
}  // namespace kivalor::testing
