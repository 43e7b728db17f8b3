#include "menus/FocusPause.h"

#include "battle/GameStatus.h"
#include "engine/WindowControls.h"
#include "menus/PauseButton.h"

namespace kivalor {

void FocusPause::OnCreate() {
    // The window tells us between frames; the pause itself happens in this object's next update.
    engine::WindowControls::FocusLost().Add(*this, [this] { FocusLost(); });
}

void FocusPause::OnDestroy() { engine::WindowControls::FocusLost().RemoveAll(*this); }

void FocusPause::OnUpdate() {
    if (!pending) return;
    PauseButton* pause = PauseButton::instance.Get();
    if (pause == nullptr || GameStatus::paused || GameStatus::gameOver) {
        pending = false;
        return;
    }
    // While a pause or resume is still being animated the button takes no press: try again next
    // frame rather than lose the request (a resume in progress would leave the day running).
    if (pause->waitToPressAgain) return;
    pause->PauseGame();
    pending = false;
}

}  // namespace kivalor
