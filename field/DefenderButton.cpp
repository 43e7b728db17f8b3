/*
 * Runs one egg button, from the press that hands its kind to the grid or cancels the choice,
 * through the recharge, to being usable again. The recharge is timed by an animation clip, not a
 * counter: StartCooldown plays it and the clip's end event leads to EndCooldown. Whether the
 * button can be pressed depends on the bar, the meat and isOnCoolDown together, while the look of
 * the cost follows the meat alone. State() sums all this up in one word, and changes of it are
 * traced.
 */
#include "field/DefenderButton.h"

#include <string>

#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "field/BarRigs.h"
#include "field/Egg.h"
#include "field/GridController.h"
#include "field/PointManager.h"
#include "field/UIManager.h"
#include "progression/CrystalManagerUI.h"

namespace kivalor {

void DefenderButton::OnFirstFrame() {
    UIManager::DefenderButtonList.emplace_back(this);
    myCurrentCost = myDefenderCost;
    // The one-second cooldown clip plays at this speed, so it lasts myCoolDown seconds.
    if (engine::Animator* a = myAnimator.Get())
        a->SetFloat(EggButtonRig::kCooldownSpeed, myCoolDown > 0 ? 1 / myCoolDown : 1);
}

// The clip is one second long, so its speed is the inverse of the time: 4 seconds give 0.25. Zero
// or less falls back to speed 1.
void DefenderButton::SetCoolDown(float seconds) {
    myCoolDown = seconds;
    if (engine::Animator* a = myAnimator.Get())
        a->SetFloat(EggButtonRig::kCooldownSpeed, seconds > 0 ? 1 / seconds : 1);
}

void DefenderButton::ShortenCoolDown(float seconds) {
    // With 8 seconds set, 5 is taken, while 10 or 0 changes nothing.
    if (seconds > 0 && seconds < myCoolDown) SetCoolDown(seconds);
}

void DefenderButton::OnUpdate() {
    PointManager* points = PointManager::instance.Get();
    // With no PointManager the cost is shown as affordable.
    ShowShortOfMeat(points != nullptr && points->currentPoints < myCurrentCost);
}

void DefenderButton::OnLateUpdate() {
    const char* state = State();
    // Compares pointers, not text, which relies on State() returning literals. reportedState
    // starts as null, so the first state is reported as well.
    if (state == reportedState) return;
    reportedState = state;
    engine::Trace::Event("button", {{"kind", Egg::Name(myDefenderType)}, {"state", state}});
}

void DefenderButton::ShowShortOfMeat(bool shortOfMeat) {
    // Touches the widgets only when the answer flips. It starts as false, so a button that is
    // affordable from the start keeps its scene look.
    if (shortOfMeat == isShortOfMeat) return;
    isShortOfMeat = shortOfMeat;
    if (engine::GameObject* mark = myShortMark.Get()) mark->SetActive(shortOfMeat);
    if (engine::Label* cost = myCostLabel.Get()) cost->color = shortOfMeat ? kShortInk : kCostInk;
}

void DefenderButton::OnAnimationEvent(std::string_view eventName) {
    if (eventName == EggButtonRig::kEndCooldown) EndCooldown();
}

bool DefenderButton::IsSelected() const { return UIManager::currentSelectedButton.Get() == &gameObject(); }

void DefenderButton::PassInfoToGridController() {
    // While the crystal screen is open a press gives the picked crystal to this kind, never a placement.
    if (CrystalManagerUI::open) {
        if (CrystalManagerUI* screen = CrystalManagerUI::instance.Get(); screen != nullptr && screen->PanelUp())
            screen->DefenderPick(myDefenderType);
        // The press is used up even when the panel is not up yet.
        return;
    }
    if (!IsSelected()) {
        if (engine::Animator* a = myAnimator.Get(); a != nullptr && !a->IsInTransition())
            a->SetTrigger(EggButtonRig::kReady);
        if (GridController* grid = GridController::instance.Get())
            grid->SetDefenderToSpawn(myDefenderType, myCurrentCost, this);
        UIManager::SelectButton(*this);
    } else {
        // A second press on the chosen button takes back both the bar's selection and the grid's.
        UIManager::DeselectButtons();
        GridController::ClearAll();
    }
}

// Switches the button off directly and leaves the grey overlay as it was. The clip starts from its
// beginning.
void DefenderButton::StartCooldown() {
    if (engine::Animator* a = myAnimator.Get()) a->Play(EggButtonRig::kCooldownState, 0);
    isOnCoolDown = true;
    if (engine::Button* b = myButton.Get()) b->interactable = false;
}

void DefenderButton::EndCooldown() {
    if (engine::Animator* a = myAnimator.Get()) a->Play(EggButtonRig::kIdleState);
    // Must be cleared before SetUsable, which refuses to make a recharging button pressable.
    isOnCoolDown = false;
    // Recharged: the button follows the meat again (unless the bar is off as a whole).
    PointManager* points = PointManager::instance.Get();
    // No PointManager counts as no meat here.
    int meat = points != nullptr ? points->currentPoints : 0;
    SetUsable(UIManager::buttonsEnabled && meat >= myCurrentCost);
}

void DefenderButton::ShowHoldsCrystal(bool holdsCrystal) {  // NOLINT(readability-make-member-function-const)
    engine::Animator* a = myAnimator.Get();
    // Playing another state would cut off the cooldown clip, and with it the end event that clears
    // isOnCoolDown.
    if (a == nullptr || isOnCoolDown || a->IsState(EggButtonRig::kHiddenState)) return;
    // Checked so that repeated calls do not restart the scroll.
    const bool up = a->IsState(EggButtonRig::kScrollUpState);
    if (holdsCrystal && !up) a->Play(EggButtonRig::kScrollUpState);
    if (!holdsCrystal && up) a->Play(EggButtonRig::kScrollDownState);
}

// Changing myCurrentCost does not alter the text by itself; call this afterwards.
void DefenderButton::UpdateCost() {
    if (auto* label = gameObject().GetComponentInChildren<engine::Label>(true))
        label->text = std::to_string(myCurrentCost);
}

// Uses the centre on screen when there is a RectTransform and the plain position otherwise.
float DefenderButton::BarX() const {
    if (auto* rect = GetComponent<engine::RectTransform>()) return rect->ScreenCenter().x;
    return transform().Position().x;
}

int DefenderButton::CompareTo(const DefenderButton& otherButton) const {
    float a = BarX();
    float b = otherButton.BarX();
    return a < b ? -1 : (a > b ? 1 : 0);
}

void DefenderButton::SetTint(engine::Color tint) {  // NOLINT(readability-make-member-function-const): its picture
    if (engine::Image* image = myImage.Get()) image->color = tint;
    // The ring depends on an exact match with kSelectedTint; any other tint hides it.
    if (engine::GameObject* ring = mySelectedMark.Get()) ring->SetActive(tint == kSelectedTint);
}

void DefenderButton::SetUsable(bool usable) {  // NOLINT(readability-make-member-function-const): its widget
    if (engine::GameObject* overlay = myGreyOverlay.Get()) overlay->SetActive(!usable);
    // During a recharge the overlay may lift, but the button stays unpressable until EndCooldown
    // decides again.
    if (engine::Button* b = myButton.Get()) b->interactable = usable && !isOnCoolDown;
}

bool DefenderButton::IsPressable() const {
    engine::Button* b = myButton.Get();
    return b != nullptr && b->IsInteractable();
}

bool DefenderButton::IsShown() const {
    if (!gameObject().ActiveInHierarchy()) return false;
    engine::Animator* a = myAnimator.Get();
    // A button without an animator counts as having come in.
    return a == nullptr || !a->IsState(EggButtonRig::kHiddenState);
}

// The order decides: a button both chosen and recharging reports "cooldown".
const char* DefenderButton::State() const {
    if (!IsShown()) return "hidden";
    if (isOnCoolDown) return "cooldown";
    if (IsSelected()) return "selected";
    return IsPressable() ? "ready" : "greyed";
}

}  // namespace kivalor
