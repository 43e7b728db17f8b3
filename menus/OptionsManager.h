#pragma once
// A panel of volume sliders (the pause window's, and the start screen's options panel): at its
// first frame it writes its labels in English when that is the language (the scene's own texts are
// Portuguese) and puts the stored volumes on its sliders. It also offers the fullscreen switch
// where the game runs in a window that can go fullscreen, and the start screen's reduced-motion
// switch.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Label;
class Slider;
class Toggle;
}  // namespace engine

namespace kivalor {

class OptionsManager : public engine::Component {
public:
    // Any of the labels may be absent.
    engine::Handle<engine::Label> musicLabel;
    engine::Handle<engine::Label> sfxLabel;
    engine::Handle<engine::Label> voiceLabel;
    engine::Handle<engine::Label> restartLabel;
    engine::Handle<engine::Label> exitLabel;
    engine::Handle<engine::Slider> musicSlider;
    engine::Handle<engine::Slider> sfxSlider;
    engine::Handle<engine::Slider> voiceSlider;
    // Shows the stored choice; absent from the pause window.
    engine::Handle<engine::Toggle> reducedMotionToggle;
    // Hidden where there is no window to make fullscreen (headless runs).
    engine::Handle<engine::GameObject> fullscreenButton;

    void OnFirstFrame() override;
    // The fullscreen button's press.
    void ToggleFullscreen();
    // The reduced-motion switch's change: remembered at once.
    static void ChangeReducedMotion(bool on);
};

}  // namespace kivalor
