#pragma once
// The start screen's controller: the day buttons in rows (locked beyond the next day to play), the
// options panel (volumes, enemy life bars, language, fullscreen), the information panel (credits
// and links), the entrance's sounds, and on a desktop the exit confirmation. Choosing a day closes
// the panels and hands over to the scene loader.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "menus/LinkSettings.h"

namespace engine {
class Animator;
class Button;
class Dropdown;
class Label;
class RectTransform;
class Sprite;
class Toggle;
}  // namespace engine

namespace kivalor {

class StartScreenControls : public engine::Component {
public:
    static constexpr float kDayLoadDelay = 1;
    // Any key skips the entrance up to here.
    static constexpr float kSkipEntranceTo = 0.89f;
    // The life-bar toggle's hidden unlock of every day.
    static constexpr int kUnlockChanges = 31;
    static constexpr int kLanguagePortuguese = 0;
    static constexpr int kLanguageEnglish = 1;
    // Children of a day button shown by the day's state, so it reads by shape as well as colour: a
    // tick on a day already won, a star on the next day to play (a locked day shows its padlock).
    static constexpr std::string_view kDoneMark = "Done Mark";
    static constexpr std::string_view kNextMark = "Next Mark";

    engine::Handle<engine::Label> musicLabel;
    engine::Handle<engine::Label> voiceLabel;
    engine::Handle<engine::Label> sfxLabel;
    engine::Handle<engine::Label> enemyLifeLabel;
    engine::Handle<engine::Label> languageLabel;
    engine::Handle<engine::Label> kivalorLabel;
    engine::Handle<engine::Label> infoLabel;
    engine::Handle<engine::Label> likeLabel;
    engine::Handle<engine::Label> rateLabel;
    engine::Handle<engine::Label> artLabel;
    // Trigger "Play" (a day was chosen), switch "Quit" (the exit window is up).
    engine::Handle<engine::Animator> mainAnimator;
    // Trigger "Pressed" opens or closes each panel.
    engine::Handle<engine::Animator> optionsAnimator;
    engine::Handle<engine::Animator> infoAnimator;
    engine::Handle<engine::RectTransform> levelButtonsContainer;
    // One day button: a picture, a label among its children, a button, and the marks above.
    engine::Prefab levelButtonPrefab;
    const engine::Sprite* lockedButtonImage = nullptr;
    engine::Handle<engine::Dropdown> languageDropdown;  // item 0 Portuguese, item 1 English
    engine::Handle<engine::Toggle> showEnemyLife;
    engine::Handle<engine::RectTransform> exitWindow;
    engine::Handle<engine::Label> exitText;
    // The information panel's link buttons: a link that is not set hides its button.
    engine::Handle<engine::GameObject> likeButton;
    engine::Handle<engine::GameObject> rateButton;
    engine::Handle<engine::GameObject> artButton;
    // The addresses they open (the game's settings).
    LinkSettings links = LinkSettings::Current();

    bool optionsOpen = false;
    bool infoOpen = false;
    bool ready = false;
    int debugCount = 0;
    int levelDone = 0;
    // The day buttons made at the first frame, in order of days.
    std::vector<engine::Handle<engine::Button>> dayButtons;

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAnimationEvent(std::string_view eventName) override;

    void ToggleOptions(bool state);
    void ToggleInfo(bool state);
    void ChangeEnemyLife(bool toggle);
    void ChangeLanguage();
    void OpenFacebook() const;
    void RateGame() const;
    void OpenVantrice() const;
    void CloseExitWindow() const;
    void QuitGame();
    void IntroSound1();
    void IntroSound2();
    void IntroSound3();
    void IntroSound4();
    // A day button's press.
    void ChooseDay(int day);
    // Shows the link buttons whose addresses are set, hides the others.
    void ShowLinks() const;

private:
    void BuildLevelButtons();
    void SetTexts();
    void CloseBothPanels() const;
    static void PlayEffect(bool open);

    bool dayChosen = false;
};

}  // namespace kivalor
