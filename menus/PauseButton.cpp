/*
 * Switches the battle between paused and running and keeps the pause window, the blocker and the
 * button in step with it. PauseGame flips the state in GameStatus first, then reads
 * GameStatus::paused to see which way the rest must go, and waitToPressAgain drops further presses
 * until EndOfAnim. Confirmation windows are resized over several frames by a sequence that cuts
 * itself short once play resumes.
 */
#include "menus/PauseButton.h"

#include <algorithm>

#include "battle/GameStatus.h"
#include "battle/LevelLoader.h"
#include "diagnostics/DebugWindow.h"
#include "engine/Animator.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace kivalor {

void PauseButton::OnCreate() { instance = this; }

void PauseButton::OnAnimationEvent(std::string_view eventName) {
    if (eventName == kEndOfAnimEvent) EndOfAnim();
}

void PauseButton::PauseGame() {
    if (waitToPressAgain) return;
    waitToPressAgain = true;
    if (GameStatus* status = GameStatus::instance.Get()) status->PauseGame();
    if (engine::Animator* window = optionsWindow.Get()) window->SetTrigger(PauseWindowRig::kToggle);
    // Read after the call above, so this is the new state: true means this press has just paused
    // the battle.
    if (GameStatus::paused) {
        if (engine::GameObject* blocker = blockscreen.Get()) blocker->SetActive(true);
    } else {
        if (engine::GameObject* blocker = blockscreen.Get()) blocker->SetActive(false);
        // Play already runs here, so the sequence this starts skips its loop and hides the window
        // without shrinking it.
        if (engine::RectTransform* open = windowOpened.Get()) CancelWindow(*open);
        onResumed.Invoke();
    }
    if (engine::Animator* button = buttonAnimator.Get()) {
        button->SetTrigger(PauseButtonRig::kPressed);
    } else {
        // Without an animator no end event would come, and the button would ignore later presses.
        EndOfAnim();
    }
}

void PauseButton::EndOfAnim() { waitToPressAgain = false; }

void PauseButton::SetChildrenActive(engine::RectTransform& window, bool active) {
    for (engine::Transform* child : window.transform().Children()) child->gameObject().SetActive(active);
}

void PauseButton::ConfirmWindow(engine::RectTransform& window) {
    SetChildrenActive(window, true);
    StartSequence(LerpWindow(window, true));
    windowOpened = window;
}

void PauseButton::CancelWindow(engine::RectTransform& window) {
    SetChildrenActive(window, false);
    StartSequence(LerpWindow(window, false));
    windowOpened = nullptr;
}

engine::Sequence PauseButton::LerpWindow(engine::Handle<engine::RectTransform> window, bool open) {
    if (!window) co_return;
    window->gameObject().SetActive(true);
    // Real time: the game stands still behind the window.
    for (float t = 0; GameStatus::paused && t < 1;) {
        // A frame of 0.1 s adds 0.4, so t goes 0.4, 0.8, 1: an opening window is drawn at those
        // fractions of its full size, a closing one at 0.6, 0.2, 0. The cap stops it from
        // overshooting.
        t = std::min(1.0f, t + kConfirmWindowRate * engine::Time::UnscaledDeltaTime());
        const float size = open ? t : 1 - t;
        window->SetSize(kConfirmWindowSize * size);
        if (t >= 1) {
            if (!open) window->gameObject().SetActive(false);
            co_return;
        }
        co_await engine::NextFrame();
        // The window may have been destroyed during the wait, so its handle is tested again.
        if (!window) co_return;
    }
    // Play resumed meanwhile: the window goes at once.
    window->SetSize({0, 0});
    window->gameObject().SetActive(false);
}

// Goes straight to GameStatus, so the pause window, the blocker and onResumed are left alone. The
// test matters because the call is a toggle and would pause a running battle.
void PauseButton::ResumeIfPaused() {
    if (!GameStatus::paused) return;
    if (GameStatus* status = GameStatus::instance.Get()) status->PauseGame();
}

void PauseButton::QuitScene() {
    if (LevelLoader* loader = LevelLoader::instance.Get()) loader->LoadStartScene(0);
    ResumeIfPaused();
}

void PauseButton::RestartScene() {
    if (LevelLoader* loader = LevelLoader::instance.Get())
        loader->LoadScene(engine::SceneManager::ActiveSceneIndex(), 0);
    ResumeIfPaused();
}

void PauseButton::ToggleDebug() { DebugWindow::ToggleDebug(); }

}  // namespace kivalor
