#pragma once
// One egg button of the bar: it shows its kind's meat cost (struck through while the meat is short of
// it), is covered with a hatched grey when the player cannot afford it or the mascot is busy, is
// tinted and ringed while its kind is chosen, and recharges for a while after its egg has been sent.
// A press hands the kind and its cost to the grid; a second press cancels.
#include "engine/Animator.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace kivalor {

class DefenderButton : public engine::Component {
public:
    static constexpr engine::Color kSelectedTint = engine::Color::FromBytes(178, 107, 36, 255);
    static constexpr engine::Color kCostInk = engine::Color::FromBytes(58, 40, 56, 255);
    // A cost the meat is short of.
    static constexpr engine::Color kShortInk = engine::Color::FromBytes(217, 68, 58, 255);

    // ---- scene values ----
    engine::Handle<engine::Animator> myAnimator;
    engine::Handle<engine::Button> myButton;
    engine::Handle<engine::Image> myImage;
    engine::Handle<engine::GameObject> myGreyOverlay;
    engine::Handle<engine::Label> myCostLabel;
    engine::Handle<engine::GameObject> myShortMark;     // the stroke through the cost while the meat is short
    engine::Handle<engine::GameObject> mySelectedMark;  // the ring round the card while its kind is chosen
    int myDefenderType = 0;
    int myDefenderCost = 0;
    int myGreenCrystalCost = 0;
    float myCoolDown = 1;

    // ---- state ----
    int myCurrentCost = 0;
    bool isOnCoolDown = false;
    bool isShortOfMeat = false;

    void OnFirstFrame() override;
    // The cost's look follows the meat every frame, whether or not the bar is on.
    void OnUpdate() override;
    // After the frame's animations: a change of State() goes into the trace ("button").
    void OnLateUpdate() override;
    void OnAnimationEvent(std::string_view eventName) override;

    // Bound to the button's press.
    void PassInfoToGridController();
    void StartCooldown();
    // A new recharge time, and the cooldown clip's pace to match it.
    void SetCoolDown(float seconds);
    // A crystal's quicker recharge: this many seconds when that is quicker than the button's own. A
    // crystal that promises readier eggs never makes them slower.
    void ShortenCoolDown(float seconds);
    // Called by the cooldown animation at its end.
    void EndCooldown();
    // While the crystal screen is open: the card pops forward when its kind holds a crystal, and is
    // set back when it does not (or the screen closes).
    void ShowHoldsCrystal(bool holdsCrystal);
    // Writes the current cost into the button's label.
    void UpdateCost();
    // By x position, ascending.
    int CompareTo(const DefenderButton& otherButton) const;

    // The bar's calls: the picture's tint, and whether it can be used (grey overlay when not). It is
    // never pressable while it recharges.
    void SetTint(engine::Color tint);
    void SetUsable(bool usable);
    bool IsSelected() const;
    bool IsPressable() const;
    // On the bar: its object is on and it has come in.
    bool IsShown() const;
    // In one word, for the trace and the state: "hidden" (not shown), "cooldown", "selected",
    // "ready" (it can be pressed) or "greyed" (shown but it can't: short of meat, the mascot out).
    const char* State() const;

private:
    float BarX() const;
    const char* reportedState = nullptr;
    void ShowShortOfMeat(bool shortOfMeat);
};

}  // namespace kivalor
