#pragma once
// The egg-button bar along the top of the battlefield: one button per dragon kind the day offers,
// plus the cancel button. What applies to all buttons at once happens here: selecting, deselecting,
// disabling and enabling them, checking them against the meat, bringing the bar in one button after
// another, and ending every cooldown. The lists live for the whole run; the scene's UIManager object
// empties them when it is created.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace kivalor {

class CancelButton;
class DefenderButton;

class UIManager : public engine::Component {
public:
    static constexpr float kEntranceStep = 0.1f;  // seconds between two buttons coming in

    // Sorted by x (so, on a bar laid out in kind order, by kind) once the bar starts.
    static inline std::vector<engine::Handle<DefenderButton>> DefenderButtonList;
    static inline engine::Handle<CancelButton> cancelButton;
    static inline engine::Handle<engine::GameObject> currentSelectedButton;
    // False while the buttons are off as a whole (mascot out, day over).
    static inline bool buttonsEnabled = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Brings the bar in, button by button; with updateButtons the buttons then check the meat.
    static engine::Sequence StartAllButtons(bool updateButtons);
    static void SelectButton(DefenderButton& selectedButton);
    static void DeselectButtons();
    static void DisableButtons();
    static void EnableButtons();
    // Each button against the meat: greyed and off below its cost, usable otherwise.
    static void UpdateButtons();
    static void EndAllCooldowns();
    // The button of a kind, or null when the day offers none.
    static DefenderButton* ButtonOfKind(int kind);
    static void SortButtons();

private:
    static std::vector<DefenderButton*> LiveButtons();
};

}  // namespace kivalor
