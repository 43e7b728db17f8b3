#pragma once
// The battle's pause button and its window: pressing it stops the day behind a screen-wide blocker
// and opens the window with the volume sliders, a restart of the day and a way back to the start
// screen, each of the last two behind a small confirmation window that grows out of nothing.
#include <string_view>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Vec2.h"
#include "menus/PauseRigs.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace kivalor {

class PauseButton : public engine::Component {
public:
    static constexpr engine::Vec2 kConfirmWindowSize{905, 680};
    // Confirmation windows grow and shrink at this rate per real second (a quarter of a second).
    static constexpr float kConfirmWindowRate = 4;
    static constexpr std::string_view kEndOfAnimEvent = PauseButtonRig::kEndOfAnim;

    static inline engine::Handle<PauseButton> instance;

    engine::Handle<engine::GameObject> blockscreen;
    // The pause window's animation: trigger "trigger" opens or closes it.
    engine::Handle<engine::Animator> optionsWindow;
    engine::Handle<engine::RectTransform> confirmExitWindow;
    engine::Handle<engine::RectTransform> confirmRestartWindow;
    // The confirmation window open now, if any.
    engine::Handle<engine::RectTransform> windowOpened;
    // A pause or resume is being animated: presses wait for its end (EndOfAnim).
    bool waitToPressAgain = false;
    // The button's own animation (trigger "Pressed"); its end calls EndOfAnim. Without one a press
    // ends at once.
    engine::Handle<engine::Animator> buttonAnimator;
    // Called when play resumes (the notebook closes itself here).
    engine::CallbackList onResumed;

    void OnCreate() override;
    void OnAnimationEvent(std::string_view eventName) override;

    // Opens or closes the pause window (the pause button, Escape, a lost focus).
    void PauseGame();
    void ConfirmWindow(engine::RectTransform& window);
    void CancelWindow(engine::RectTransform& window);
    // Back to the start screen, or the day again; time runs again while the loader works.
    void QuitScene();
    void RestartScene();
    void EndOfAnim();
    // The debug button (shown only in the development environment).
    void ToggleDebug();

private:
    engine::Sequence LerpWindow(engine::Handle<engine::RectTransform> window, bool open);
    static void SetChildrenActive(engine::RectTransform& window, bool active);
    static void ResumeIfPaused();
};

}  // namespace kivalor
