/*
 * Registers the button with UIManager on creation, plays its entrance on the first frame outside
 * lessons, and passes a press on to GridController.
 */
#include "field/CancelButton.h"

#include "field/BarRigs.h"
#include "field/GridController.h"
#include "field/UIManager.h"
#include "story/Tutorial.h"

namespace kivalor {

void CancelButton::OnCreate() { UIManager::cancelButton = this; }

void CancelButton::OnFirstFrame() {
    // A lesson brings the bar in itself.
    if (Tutorial::isOn) return;
    if (engine::Animator* a = myAnimator.Get()) a->SetTrigger(CancelButtonRig::kStart);
}

void CancelButton::Cancel() { GridController::ClearAll(); }

}  // namespace kivalor
