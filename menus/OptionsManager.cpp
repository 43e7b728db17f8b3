/*
 * Fills an options panel from the stored settings at its first frame and passes the player's later
 * switches on to WindowControls and GameSettings. Each handle is checked before use, so one
 * component serves panels with different sets of controls.
 */
#include "menus/OptionsManager.h"

#include "engine/WindowControls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "progression/GameSettings.h"
#include "story/Texts.h"

namespace kivalor {

namespace {
void WriteEnglish(const engine::Handle<engine::Label>& label, const char* key) {
    if (engine::Label* l = label.Get()) l->text = Texts::Get(key, TextLanguage::English);
}

// A volume that was never set (-1) leaves the slider at its scene value.
void ShowVolume(const engine::Handle<engine::Slider>& slider, float stored) {
    // A stored 0 is a real choice (silence) and is shown; -1 is not. Setting without notifying
    // keeps this display from counting as a change by the player.
    if (engine::Slider* s = slider.Get(); s != nullptr && stored > -1) s->SetValueWithoutNotify(stored);
}
}  // namespace

void OptionsManager::OnFirstFrame() {
    if (Texts::EnglishElsePortuguese() == TextLanguage::English) {
        WriteEnglish(musicLabel, "menu.music");
        WriteEnglish(sfxLabel, "menu.sfx");
        WriteEnglish(voiceLabel, "menu.voice");
        WriteEnglish(restartLabel, "pause.restartQuestion");
        WriteEnglish(exitLabel, "pause.quitQuestion");
    }
    ShowVolume(musicSlider, GameSettings::MusicVolume());
    ShowVolume(sfxSlider, GameSettings::SfxVolume());
    ShowVolume(voiceSlider, GameSettings::VoiceVolume());
    if (engine::Toggle* still = reducedMotionToggle.Get()) still->SetIsOnWithoutNotify(GameSettings::ReducedMotion());
    if (engine::GameObject* button = fullscreenButton.Get()) {
        // Asked once, at the first frame: the button does not follow a later change in what the
        // window can do.
        button->SetActive(engine::WindowControls::CanToggleFullscreen());
    }
}

void OptionsManager::ToggleFullscreen() { engine::WindowControls::ToggleFullscreen(); }

void OptionsManager::ChangeReducedMotion(bool on) { GameSettings::SetReducedMotion(on); }

}  // namespace kivalor
