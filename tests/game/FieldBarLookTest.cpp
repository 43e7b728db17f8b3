// What the bar and the grid show besides colour: the struck-through cost of a kind the meat can't pay
// for, the draining shade and turning clock of a recharging button, the ring round the chosen card,
// the shapes of the squares' markers; and that the grid's lines and markers are drawn where they can
// be seen, over the backdrop's checker.
#include "FieldFixture.h"

#include <algorithm>

#include "content/Backdrop.h"
#include "engine/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "field/BarRigs.h"
#include "field/CancelButton.h"

namespace kivalor::testing {
namespace {

using engine::GameObject;

class FieldBarLookTest : public FieldFixture {
protected:
    static GameObject& Part(DefenderButton& button, const char* path) {
        engine::Transform* t = button.transform().Find(path);
        EXPECT_NE(t, nullptr) << "the button has no '" << path << "'";
        return t->gameObject();
    }
    static bool Shown(DefenderButton& button, const char* path) { return Part(button, path).ActiveInHierarchy(); }
    // The mark and the ink must agree, so a button showing just one of them counts as not struck.
    static bool Struck(DefenderButton& button) {
        return button.myShortMark->ActiveSelf() && button.myCostLabel->color == DefenderButton::kShortInk;
    }
};

TEST_F(FieldBarLookTest, TheCostIsStruckThroughExactlyWhileTheMeatIsShortOfItWhateverElseKeepsTheButtonOff) {
    const int cost = DefenderTuning::Current().Of(Egg::Ruby).cost;
    // Starts with exactly the cost, which is the edge: enough at cost, short at cost - 1.
    LoadField({Egg::Plant, Egg::Ruby}, cost);
    DefenderButton& ruby = Button(Egg::Ruby);
    DefenderButton& plant = Button(Egg::Plant);
    EXPECT_FALSE(Struck(ruby)) << "exactly the cost";
    Meat().SubtractPoints(1);
    // The mark is read after a frame has run, here and after each later change.
    engine.Step();
    EXPECT_TRUE(Struck(ruby)) << "one short";
    EXPECT_FALSE(Struck(plant)) << "the plant costs less";
    ruby.StartCooldown();
    engine.Step();
    EXPECT_TRUE(Struck(ruby)) << "short while recharging";
    // Clears the recharge so that the next checks depend on the bar being off and on the meat
    // alone.
    UIManager::EndAllCooldowns();
    // The mascot out: the bar is off and isn't checked against the meat, but the cost still tells.
    UIManager::DisableButtons();
    engine.Step();
    EXPECT_TRUE(Struck(ruby)) << "short while the mascot is out";
    Meat().AddPoints(1);
    engine.Step();
    EXPECT_FALSE(Struck(ruby)) << "enough while the mascot is out";
    EXPECT_EQ(ruby.myCostLabel->color, DefenderButton::kCostInk);
    // A dearer kind (a crystal's price) is struck at the same meat.
    ruby.myCurrentCost = cost + 25;
    engine.Step();
    EXPECT_TRUE(Struck(ruby)) << "a dearer price";
    UIManager::EnableButtons();
    // The meat went from cost to cost - 1, back to cost and now to cost + 25, which equals the
    // raised price: again the edge where it is just enough.
    Meat().AddPoints(25);
    engine.Step();
    EXPECT_FALSE(Struck(ruby)) << "enough again";
    // With the bar on, no recharge running and the meat sufficient, nothing keeps the button off
    // any longer.
    EXPECT_TRUE(ruby.IsPressable());
}

TEST_F(FieldBarLookTest, ARechargingButtonDrainsItsShadeAndTurnsItsClockOnceOverTheCooldown) {
    LoadField({Egg::Plant, Egg::Ruby}, 1000);
    DefenderButton& ruby = Button(Egg::Ruby);
    const float cooldown = 4;
    ruby.myCoolDown = cooldown;
    // The animation's speed has to be set along with the length: 1 / 4 = 0.25 plays a quarter of
    // it a second, so it runs through once in the 4 seconds. Changing myCoolDown alone would leave
    // the shade and clock at their old pace.
    ruby.myAnimator->SetFloat(EggButtonRig::kCooldownSpeed, 1 / cooldown);
    EXPECT_FALSE(Shown(ruby, "Clock"));
    EXPECT_FALSE(Shown(ruby, "Cooldown"));
    ruby.StartCooldown();
    engine.Step();
    ASSERT_TRUE(Shown(ruby, "Clock"));
    ASSERT_TRUE(Shown(ruby, "Cooldown"));
    auto* shade = Part(ruby, "Cooldown").GetComponent<engine::RectTransform>();
    // Measured after the first frame of the recharge, so it is the height that the halfway check
    // compares with.
    const float full = shade->sizeDelta.y;
    EXPECT_GT(full, 50) << "the shade starts over the whole card";
    // Two of the four seconds: the shade should be at half its height and the hand at -180 of its
    // full -360 turn. The tolerances allow for the few frames by which the two moments differ.
    RunSeconds(cooldown / 2);
    EXPECT_NEAR(shade->sizeDelta.y, full / 2, full * 0.05f) << "half drained halfway";
    EXPECT_NEAR(Part(ruby, "Clock/Hand").transform().LocalRotationZ(), -180, 10) << "the hand half way round";
    // The extra tenth of a second carries the run past the end, so the check doesn't hang on the
    // exact last frame.
    RunSeconds(cooldown / 2 + 0.1);
    EXPECT_FALSE(ruby.isOnCoolDown);
    EXPECT_FALSE(Shown(ruby, "Clock"));
    EXPECT_FALSE(Shown(ruby, "Cooldown"));
}

TEST_F(FieldBarLookTest, TheChosenCardAloneWearsTheRing) {
    LoadField({Egg::Plant, Egg::Ruby}, 1000);
    // Looks the button up anew at each call, so it reports the ring as it is at that moment.
    auto ringed = [&](int kind) { return Button(kind).mySelectedMark->ActiveSelf(); };
    EXPECT_FALSE(ringed(Egg::Plant));
    EXPECT_FALSE(ringed(Egg::Ruby));
    PressButton(Egg::Ruby);
    EXPECT_TRUE(ringed(Egg::Ruby));
    EXPECT_FALSE(ringed(Egg::Plant));
    PressButton(Egg::Plant);
    EXPECT_TRUE(ringed(Egg::Plant));
    EXPECT_FALSE(ringed(Egg::Ruby));
    PressAt(UIManager::cancelButton->myButton->ScreenCenter());
    EXPECT_FALSE(ringed(Egg::Plant));
    PressButton(Egg::Ruby);
    // Turning the bar off must take the ring away at once; no frame runs before the check.
    UIManager::DisableButtons();
    EXPECT_FALSE(ringed(Egg::Ruby)) << "the mascot going out drops the choice";
}

TEST_F(FieldBarLookTest, SquareMarkersDifferInShapeAndAMoveDestinationCarriesADot) {
    LoadField({Egg::Plant, Egg::Ruby}, 1000);
    // The four square markers: where a kind may go and where it may not, one square and two.
    std::vector<std::string> pictures;
    for (const char* id : {"place_marker", "red_marker", "large_place_marker", "large_red_marker"}) {
        GameObject& m = Scene().Instantiate(Templates::Find(id)->prefab, engine::Vec3{2, 2, 0});
        auto* r = m.GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(r, nullptr) << id;
        ASSERT_NE(r->sprite, nullptr) << id;
        // Compares with the pictures of all earlier markers, so the four are checked pair by pair.
        // A red marker that was just a tinted copy of the same picture would fail.
        for (const std::string& seen : pictures) EXPECT_NE(r->sprite->name, seen) << id << " looks like another marker";
        pictures.push_back(r->sprite->name);
        EXPECT_EQ(m.transform().Find("Destination"), nullptr) << id << ": nothing is being moved";
        // Removed before the next one is made, so that the markers don't pile up on the same
        // square.
        GameObject::Destroy(m);
    }
    // Dragging a dragon: the square under the pointer is marked with the dot of a destination.
    Defender& dragon = Hatch(Egg::Ruby, {2, 3, -1});
    MoveTo({5, 3});
    // Starts the move of the dragon from its own square; the pointer then goes on to the square
    // whose marker is examined.
    Grid().DrawLine({2, 3}, dragon);
    MoveTo({5, 4}, 2);
    GameObject* marker = MarkerAt({5, 4, -1});
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->transform().Find("Destination"), nullptr);
    // Ends the move first, so that the marker found next comes from choosing an egg and not from
    // the dragon still being dragged.
    GridController::ClearAll();
    PressButton(Egg::Ruby);
    MoveTo({6, 2}, 2);
    marker = MarkerAt({6, 2, -1});
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().Find("Destination"), nullptr) << "laying an egg: no dot";
}

TEST_F(FieldBarLookTest, TheGridsLinesAndMarkersDrawOverTheBackdropsCheckerAndUnderTheFieldsCharacters) {
    // A soldier in lane 5, the highest used in these tests, sorts at 61 - 10 · 5 = 11, so anything
    // below 10 lies under it.
    constexpr int kLowestCharacterOrder = 10;
    BattlefieldBackdrop backdrop;
    // Builds the scene by hand instead of through LoadField, because the grid has to be given the
    // checker of a real backdrop for their orders to be compared.
    engine.LoadSceneNow(2, "Day 2", [&](engine::Scene& s) {
        GameObject& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition(kCameraAt);
        cam.AddComponent<engine::Camera>();
        backdrop = BuildBattlefieldBackdrop(s);
        FieldScene::BuildGrid(s, backdrop.checkerBoard);
    });
    engine.Step();
    ASSERT_NE(backdrop.checkerBoard, nullptr);
    // Lower than any order expected here, so the assertion after the loop can tell an empty
    // checker from a real one. Without it, a backdrop with no squares would let every comparison
    // below pass.
    int checkerTop = -1000;
    for (auto* square : backdrop.checkerBoard->GetComponentsInChildren<engine::SpriteRenderer>(true))
        checkerTop = std::max(checkerTop, square->sortingOrder);
    ASSERT_GT(checkerTop, -1000) << "the backdrop's checker has no squares";
    for (const engine::Handle<GameObject>& lines : {Grid().gridMarker, Grid().gridMarkerFull}) {
        ASSERT_TRUE(lines);
        const int order = lines->GetComponent<engine::SpriteRenderer>()->sortingOrder;
        EXPECT_GT(order, checkerTop) << lines->Name() << " would be hidden under the checker";
        EXPECT_LT(order, kLowestCharacterOrder) << lines->Name();
    }
    // These markers are made from their templates while playing and aren't part of the built grid,
    // so their order is checked separately from the lines.
    for (const char* id : {"place_marker", "red_marker", "lane_marker", "area_marker"}) {
        GameObject& m = Scene().Instantiate(Templates::Find(id)->prefab, engine::Vec3{2, 2, 0});
        const int order = m.GetComponent<engine::SpriteRenderer>()->sortingOrder;
        EXPECT_GT(order, checkerTop) << id;
        EXPECT_LT(order, kLowestCharacterOrder) << id;
        GameObject::Destroy(m);
    }
}

}  // namespace
}  // namespace kivalor::testing
