/*
 * Builds three windows out of UiKit widgets and wires them to StartScreenControls, which receives
 * handles to the labels, buttons and animators it works with later. The builders share one order:
 * frame, contents, closing or answering buttons, and for the options and information windows a
 * title ribbon at the very end. Callbacks that need the controls hold a Handle and test it before
 * use, because they run long after the builder has returned. Volume changes go straight to the
 * current SoundBoard instead, while OptionsManager is given the sliders, the reduced motion box
 * and the fullscreen button.
 */
#include "content/StartScreenPanels.h"

#include <string>

#include "audio/SoundBoard.h"
#include "content/UiKit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "menus/OptionsManager.h"
#include "menus/StartScreenControls.h"
#include "menus/StartScreenRigs.h"
#include "story/Texts.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::Handle;
using engine::TextAnchor;
using engine::Vec2;
using Rule = TranslatedLabel::Rule;

const Vec2 kTop{0.5f, 1};
// Both windows open in the middle, over the day select and under the title, in two columns of
// rows a fingertip apart; the options window's fullscreen button stands right of its close button.
const Vec2 kPanelSize{1200, 640};
const Vec2 kPanelAt{0, -155};
constexpr float kLeftColumn = -300;
constexpr float kRightColumn = 300;
constexpr float kFirstRow = -150;
constexpr float kRowPitch = 140;
const Vec2 kCloseAt{0, 64};
const Vec2 kCloseSize{300, 90};
const Vec2 kFullscreenAt{360, 64};

// Rows count from 0 and go down from the panel's top edge. Rows 0 to 3 lie at -150, -290, -430 and
// -570; in a panel 640 high, row 3 is 70 above the bottom edge, level with the close button, so
// controls use rows 0 to 2.
float Row(int index) { return kFirstRow - kRowPitch * static_cast<float>(index); }

// A row's words at the left of its column, its control at the right.
engine::Label& RowLabel(engine::Scene& s, GameObject& panel, const char* name, float column, int row) {
    return UiKit::Text(s, panel, name, kTop, {column - 110, Row(row)}, {320, 120}, "", 34, TextAnchor::MiddleLeft);
}
// Must be kept in step with RowLabel: the label goes 110 left of the column and the control 170
// right of it, 280 apart. That gives -410 and -130 in the left column, 190 and 470 in the right
// one.
Vec2 ControlAt(float column, int row) { return {column + 170, Row(row)}; }

// Makes one volume row. The label starts empty and goes out through `label`, the slider is the
// return value, and the setter is a pointer to a SoundBoard member, so the same code serves music,
// sound and voice.
engine::Slider& Volume(engine::Scene& s, GameObject& panel, const char* name, int row, Handle<engine::Label>& label,
                       void (SoundBoard::*setter)(float)) {
    label = RowLabel(s, panel, (std::string(name) + " Label").c_str(), kLeftColumn, row);
    engine::Slider& slider =
        UiKit::VolumeSlider(s, panel, std::string(name) + " Slider", kTop, ControlAt(kLeftColumn, row), {220, 34}, 1);
    // The board is looked up at each change instead of being captured, so the slider never holds
    // on to one that has gone; while there is none, the change is dropped.
    slider.onValueChanged.Add([setter](float v) {
        if (SoundBoard* board = SoundBoard::instance.Get()) (board->*setter)(v);
    });
    return slider;
}

// A panel's title on a ribbon over its top edge; made last, so it lies over the frame.
void TitleRibbon(engine::Scene& s, GameObject& panel, const char* name, const char* key) {
    UiKit::Ribbon(s, panel, name, kTop, {0, 6}, {560, 100}, key, Rule::PortugueseElseEnglish, 44);
}

GameObject& Panel(engine::Scene& s, GameObject& menu, const char* name) {
    engine::Image& panel = UiKit::Panel(s, menu, name, UiKit::kCentre, kPanelAt, kPanelSize);
    return panel.gameObject();
}
}  // namespace

void StartScreenPanels::BuildOptions(engine::Scene& s, GameObject& menu, StartScreenControls& controls) {
    Handle<StartScreenControls> self = controls;
    GameObject& panel = Panel(s, menu, "Options Panel");
    // The information window is driven by the same rig, so a change to StartPanelRig shows in
    // both.
    controls.optionsAnimator = panel.AddComponent<engine::Animator>(StartPanelRig::kRig);
    auto& options = panel.AddComponent<OptionsManager>();
    options.musicSlider = Volume(s, panel, "Music", 0, controls.musicLabel, &SoundBoard::SetMusicVolume);
    options.sfxSlider = Volume(s, panel, "Sound", 1, controls.sfxLabel, &SoundBoard::SetSFXVolume);
    options.voiceSlider = Volume(s, panel, "Voice", 2, controls.voiceLabel, &SoundBoard::SetVoiceVolume);

    controls.enemyLifeLabel = RowLabel(s, panel, "Enemy Life Label", kRightColumn, 0);
    engine::Toggle& life = UiKit::CheckBox(s, panel, "Enemy Life", kTop, ControlAt(kRightColumn, 0), 64);
    life.onValueChanged.Add([self](bool on) {
        if (self) self->ChangeEnemyLife(on);
    });
    controls.showEnemyLife = life;

    UiKit::Caption(s, panel, "Reduced Motion Label", kTop, {kRightColumn - 110, Row(1)}, {320, 120},
                   "menu.reducedMotion", Rule::PortugueseElseEnglish, 34, TextAnchor::MiddleLeft);
    engine::Toggle& still = UiKit::CheckBox(s, panel, "Reduced Motion", kTop, ControlAt(kRightColumn, 1), 64);
    // ChangeReducedMotion is static, so this listener has no handle to test, unlike its
    // neighbours.
    still.onValueChanged.Add([](bool on) { OptionsManager::ChangeReducedMotion(on); });
    options.reducedMotionToggle = still;

    controls.languageLabel = RowLabel(s, panel, "Language Label", kRightColumn, 2);
    // Set 20 further left than the other controls, at 450 instead of 470, because the box is wide
    // and the panel ends at 600.
    engine::Dropdown& language =
        UiKit::Choice(s, panel, "Language", kTop, ControlAt(kRightColumn, 2) - Vec2{20, 0}, {230, 70});
    // Each language is named in its own words whatever the current one is, so players can find
    // theirs. The order fixes the indices: 0 is Portuguese, 1 is English.
    language.options = {Texts::Get("menu.languagePortuguese", TextLanguage::Portuguese),
                        Texts::Get("menu.languageEnglish", TextLanguage::English)};
    // ChangeLanguage takes no argument, so the chosen index is not passed on; the controls get the
    // drop-down itself just below.
    language.onValueChanged.Add([self](int) {
        if (self) self->ChangeLanguage();
    });
    controls.languageDropdown = language;

    Handle<OptionsManager> optionsHandle = options;
    // Same size and anchor as the close button but 360 to its right; both are 300 wide, which
    // leaves a gap of 60.
    engine::Button& fullscreen =
        UiKit::TranslatedButton(s, panel, "Fullscreen", {0.5f, 0}, kFullscreenAt, kCloseSize, "menu.fullscreen",
                                Rule::PortugueseElseEnglish, 34, UiKit::kSky, [optionsHandle] {
                                    if (optionsHandle) optionsHandle->ToggleFullscreen();
                                });
    options.fullscreenButton = fullscreen.gameObject();
    // The keys and the gamepad under the volumes, beside the close button (where a keyboard is likely).
    if (!engine::Platform::IsHandheld()) {
        UiKit::Caption(s, panel, "Keys", kTop, {kLeftColumn - 60, Row(3) + 38}, {420, 130}, "keys.list",
                       Rule::PortugueseElseEnglish, 20, TextAnchor::MiddleLeft);
    }
    UiKit::TranslatedButton(s, panel, "Close Options", {0.5f, 0}, kCloseAt, kCloseSize, "menu.close",
                            Rule::PortugueseElseEnglish, 38, UiKit::kGold, [self] {
                                // Asks for the closed state outright, and only while the panel
                                // counts as open, so a press at any other time does nothing. The
                                // menu's corner button flips the state instead.
                                if (self && self->optionsOpen) self->ToggleOptions(false);
                            });
    TitleRibbon(s, panel, "Options Title", "menu.options");
}

void StartScreenPanels::BuildInfo(engine::Scene& s, GameObject& menu, StartScreenControls& controls) {
    Handle<StartScreenControls> self = controls;
    GameObject& panel = Panel(s, menu, "Info Panel");
    controls.infoAnimator = panel.AddComponent<engine::Animator>(StartPanelRig::kRig);
    // The words in the left column, the links in the right one.
    controls.kivalorLabel = UiKit::Text(s, panel, "Kivalor Label", kTop, {kLeftColumn, -125}, {540, 100}, "Kivalor", 76,
                                        TextAnchor::MiddleCenter, UiKit::kTitle);
    controls.infoLabel = UiKit::Text(s, panel, "Info Label", kTop, {kLeftColumn, -255}, {540, 140}, "", 38);
    controls.artLabel = UiKit::Text(s, panel, "Art Label", kTop, {kLeftColumn, -395}, {540, 140}, "", 38);
    // Captures by reference, which works because it is only called inside this function. The click
    // callback within it lives on, so that one copies `self` and `open`. The button's object goes
    // out through `button` and its label is returned, so the controls can reach both.
    auto link = [&](const char* name, int row, void (StartScreenControls::*open)() const,
                    Handle<engine::GameObject>& button) {
        engine::Button& b = UiKit::TextButton(s, panel, name, kTop, {kRightColumn, Row(row)}, {440, 90}, "", 32,
                                              UiKit::kSky, [self, open] {
                                                  // The member pointer is applied to the plain pointer
                                                  // from Get(), after the handle has been tested.
                                                  if (self) (self.Get()->*open)();
                                              });
        button = b.gameObject();
        return b.GetComponentInChildren<engine::Label>();
    };
    controls.likeLabel = link("Like", 0, &StartScreenControls::OpenFacebook, controls.likeButton);
    controls.rateLabel = link("Rate", 1, &StartScreenControls::RateGame, controls.rateButton);
    // This label is not stored in the controls: a TranslatedLabel supplies its words from a text
    // key, whereas the two labels above start empty and are handed to the controls.
    engine::Label* artist = link("Artist", 2, &StartScreenControls::OpenVantrice, controls.artButton);
    artist->gameObject().AddComponent<TranslatedLabel>("menu.artistPage", Rule::PortugueseElseEnglish);
    UiKit::TranslatedButton(s, panel, "Close Info", {0.5f, 0}, kCloseAt, kCloseSize, "menu.close",
                            Rule::PortugueseElseEnglish, 38, UiKit::kGold, [self] {
                                if (self && self->infoOpen) self->ToggleInfo(false);
                            });
    TitleRibbon(s, panel, "Info Title", "menu.information");
}

void StartScreenPanels::BuildExitWindow(engine::Scene& s, GameObject& canvas, StartScreenControls& controls) {
    Handle<StartScreenControls> self = controls;
    // Covers the whole canvas and is the parent of the window. Its picture does not switch
    // raycastTarget off, as purely decorative ones do, so that it can catch presses beside the
    // window.
    GameObject& shade = UiKit::Cover(s, canvas, "Exit Window");
    UiKit::Picture(shade, "", UiKit::kShade);
    engine::Image& window = UiKit::Panel(s, shade, "Exit Panel", UiKit::kCentre, {0, 0}, {760, 420});
    controls.exitText = UiKit::Text(s, window.gameObject(), "Exit Text", kTop, {0, -150}, {640, 140}, "", 60);
    // The answers stand 150 to either side of the middle and are 240 wide, so 60 units separate
    // Yes from No.
    UiKit::TranslatedButton(s, window.gameObject(), "Exit Yes", {0.5f, 0}, {-150, 90}, {240, 96}, "menu.yes",
                            Rule::PortugueseElseEnglish, 44, UiKit::kGold, [self] {
                                if (self) self->QuitGame();
                            });
    UiKit::TranslatedButton(s, window.gameObject(), "Exit No", {0.5f, 0}, {150, 90}, {240, 96}, "menu.no",
                            Rule::PortugueseElseEnglish, 44, UiKit::kSky, [self] {
                                if (self) self->CloseExitWindow();
                            });
    // The controls get the shade and not the inner window, so switching this one object takes the
    // frame, the question and both buttons with it. It is switched off last, so the scene starts
    // with the window closed.
    controls.exitWindow = shade.GetComponent<engine::RectTransform>();
    shade.SetActive(false);
}

}  // namespace kivalor
