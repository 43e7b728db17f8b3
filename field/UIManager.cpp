/*
 * Holds the state the egg buttons share and applies changes to all of them together. That state is
 * static, so callers need no UIManager object; the object in the scene just resets it as the scene
 * comes and goes. UpdateButtons decides from the meat which buttons are usable, and does nothing
 * while buttonsEnabled is false, so a change of meat cannot wake a bar that was switched off.
 */
#include "field/UIManager.h"

#include <algorithm>

#include "engine/Animator.h"
#include "field/BarRigs.h"
#include "field/DefenderButton.h"
#include "field/PointManager.h"

namespace kivalor {

void UIManager::OnCreate() {
    DefenderButtonList.clear();
    currentSelectedButton = nullptr;
}

void UIManager::OnFirstFrame() { buttonsEnabled = true; }

void UIManager::OnDestroy() {
    DefenderButtonList.clear();
    cancelButton = nullptr;
    currentSelectedButton = nullptr;
    buttonsEnabled = false;
}

// Leaves out handles whose button is gone. The plain pointers are for use at once and must not be
// kept across a wait.
std::vector<DefenderButton*> UIManager::LiveButtons() {
    std::vector<DefenderButton*> live;
    for (auto& h : DefenderButtonList) {
        if (DefenderButton* b = h.Get()) live.push_back(b);
    }
    return live;
}

void UIManager::SortButtons() {
    std::vector<DefenderButton*> live = LiveButtons();
    std::stable_sort(live.begin(), live.end(),
                     [](const DefenderButton* a, const DefenderButton* b) { return a->CompareTo(*b) < 0; });
    // Writing the live buttons back also drops the dead handles from the list.
    DefenderButtonList.assign(live.begin(), live.end());
}

engine::Sequence UIManager::StartAllButtons(bool updateButtons) {
    SortButtons();
    if (PointManager* points = PointManager::instance.Get()) {
        if (engine::Animator* counter = points->myAnimator.Get()) counter->SetTrigger(MeatCounterRig::kStart);
    }
    // The loop walks a copy, because the list may be cleared or sorted during the waits. It holds
    // handles rather than pointers, so a button destroyed meanwhile is skipped, though its 0.1
    // second step still passes.
    for (auto& h : std::vector<engine::Handle<DefenderButton>>(DefenderButtonList)) {
        if (DefenderButton* b = h.Get()) {
            if (engine::Animator* a = b->myAnimator.Get()) a->SetTrigger(EggButtonRig::kStart);
        }
        co_await engine::WaitSeconds{kEntranceStep};
    }
    if (updateButtons) UpdateButtons();
}

void UIManager::SelectButton(DefenderButton& selectedButton) {
    // This must come first: it whitens every button and clears the selection, and would undo the
    // two lines below.
    DeselectButtons();
    selectedButton.SetTint(DefenderButton::kSelectedTint);
    currentSelectedButton = selectedButton.gameObject();
}

void UIManager::DeselectButtons() {
    for (DefenderButton* b : LiveButtons()) b->SetTint(engine::Color::White());
    currentSelectedButton = nullptr;
}

void UIManager::DisableButtons() {
    // With an empty list nothing changes, not even buttonsEnabled.
    if (DefenderButtonList.empty()) return;
    buttonsEnabled = false;
    currentSelectedButton = nullptr;
    for (DefenderButton* b : LiveButtons()) {
        b->SetTint(engine::Color::White());
        b->SetUsable(false);
    }
}

void UIManager::EnableButtons() {
    // Set before the call, since UpdateButtons returns early while it is false.
    buttonsEnabled = true;
    UpdateButtons();
}

void UIManager::UpdateButtons() {
    if (!buttonsEnabled) return;
    PointManager* points = PointManager::instance.Get();
    // Without a meat counter the meat counts as 0. A cost equal to the meat is still affordable:
    // 100 meat is enough for a cost of 100.
    int meat = points != nullptr ? points->currentPoints : 0;
    for (DefenderButton* b : LiveButtons()) b->SetUsable(meat >= b->myCurrentCost);
}

void UIManager::EndAllCooldowns() {
    for (DefenderButton* b : LiveButtons()) b->EndCooldown();
}

DefenderButton* UIManager::ButtonOfKind(int kind) {
    for (DefenderButton* b : LiveButtons()) {
        if (b->myDefenderType == kind) return b;
    }
    return nullptr;
}

}  // namespace kivalor
