/*
 * Builds the pause controls, the pause window with its volumes and choices, two confirmations, and
 * the buttons of a game-over window found by name. The PauseButton is made first and is the hub:
 * later builders fill its fields, and callbacks reach it through a handle tested at each press.
 * The options manager on the panel gathers sliders and labels, while the sliders send their values
 * straight to the current sound board. A game-over window must already be in the scene when Build
 * runs, or it gets no buttons.
 */
#include "content/PausePiece.h"

#include <string>

#include "audio/SoundBoard.h"
#include "battle/GameStatus.h"
#include "content/UiKit.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "menus/FocusPause.h"
#include "menus/GameSpeedControl.h"
#include "menus/OptionsManager.h"
#include "menus/PauseButton.h"
#include "menus/PauseRigs.h"
#include "story/Texts.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::Handle;
using engine::TextAnchor;
using engine::Vec2;
using Rule = TranslatedLabel::Rule;

constexpr int kPauseOrder = 500;
// The level status's window after a lost day, made by the battle scene before this piece.
constexpr const char* kGameOverWindow = "Game Over Window";
const Vec2 kTopRight{1, 1};

// The scene's own words are Portuguese; the options panel writes English ones when that is the language.
std::string Portuguese(const char* key) { return Texts::Get(key, TextLanguage::Portuguese); }

void BuildCornerButtons(engine::Scene& s, GameObject& root, PauseButton*& pauseOut) {
    GameObject& pauseObject = UiKit::Widget(s, root, "Pause Button", kTopRight, {-80, -80}, {110, 110});
    UiKit::Picture(pauseObject, "campaign/circle", UiKit::kAccent);
    auto& pause = pauseObject.AddComponent<PauseButton>();
    auto& squeeze = pauseObject.AddComponent<engine::Animator>(PauseButtonRig::kRig);
    // Unscaled time lets the squeeze play while the game is paused and scaled time stands still.
    squeeze.updateMode = engine::Animator::UpdateMode::Unscaled;
    pause.buttonAnimator = squeeze;
    pauseObject.AddComponent<FocusPause>();
    Handle<PauseButton> self = pause;
    pauseObject.AddComponent<engine::Button>().onClick.Add([self] {
        if (self) self->PauseGame();
    });
    UiKit::Text(s, pauseObject, "Pause Sign", UiKit::kCentre, {0, 4}, {110, 110}, "II", 56, TextAnchor::MiddleCenter,
                UiKit::kLightInk);
    UiKit::FingertipArea(s, pauseObject, {110, 110});
    pauseOut = &pause;

    GameObject& speedObject = UiKit::Widget(s, root, "Speed Button", kTopRight, {-235, -80}, {110, 110});
    UiKit::Picture(speedObject, "campaign/circle", UiKit::kCalm);
    auto& speed = speedObject.AddComponent<GameSpeedControl>();
    Handle<GameSpeedControl> speedHandle = speed;
    speedObject.AddComponent<engine::Button>().onClick.Add([speedHandle] {
        if (speedHandle) speedHandle->NextSpeed();
    });
    speed.speedLabel = UiKit::Text(s, speedObject, "Speed", UiKit::kCentre, {0, 2}, {110, 110}, "1×", 44,
                                   TextAnchor::MiddleCenter, UiKit::kLightInk);
    UiKit::FingertipArea(s, speedObject, {110, 110});
}

// The window's two columns: the volumes at the left, the buttons at the right, a fingertip apart.
constexpr float kVolumeColumn = -330;
// The 460-wide buttons run from 100 to 560 and the sliders in the other column from -220 to 0, so
// 100 units lie between them; the panel's half width is 650.
constexpr float kButtonColumn = 330;
constexpr float kFirstRow = -170;
constexpr float kRowPitch = 150;
// Rows count down from the panel's top edge: Row(0) is -170 and Row(3) is -620. A 96-tall button
// in Row(3) ends at -668 in the 730-tall panel, so a fifth row would fall outside it.
float Row(int index) { return kFirstRow - kRowPitch * static_cast<float>(index); }

engine::Slider& VolumeRow(engine::Scene& s, GameObject& panel, const char* name, int row, const char* key,
                          Handle<engine::Label>& labelOut, void (SoundBoard::*setter)(float)) {
    const float y = Row(row);
    labelOut = UiKit::Text(s, panel, std::string(name) + " Label", {0.5f, 1}, {kVolumeColumn - 110, y}, {340, 60},
                           Portuguese(key), 36, TextAnchor::MiddleLeft);
    engine::Slider& slider =
        UiKit::VolumeSlider(s, panel, std::string(name) + " Slider", {0.5f, 1}, {kVolumeColumn + 220, y}, {220, 34}, 1);
    // The setter is a member pointer, so one function serves all three volumes. The board is
    // looked up at each change and not captured: a slider moved while there is no board does
    // nothing here, and a board that replaces another is the one that gets the value.
    slider.onValueChanged.Add([setter](float v) {
        if (SoundBoard* board = SoundBoard::instance.Get()) (board->*setter)(v);
    });
    return slider;
}

// A confirmation window: it grows out of nothing, so its parts are laid out in fractions of it.
engine::RectTransform& Confirmation(engine::Scene& s, GameObject& root, const char* name, const char* questionKey,
                                    Handle<engine::Label>& questionOut, Handle<PauseButton> pause,
                                    void (PauseButton::*yes)()) {
    GameObject& window = UiKit::Widget(s, root, name, UiKit::kCentre, {0, 0}, {0, 0});
    auto& rect = *window.GetComponent<engine::RectTransform>();
    Handle<engine::RectTransform> self = rect;
    // Dims the pause window behind it; a margin far past any screen, so it covers it at once.
    GameObject& shade = UiKit::Cover(s, window, "Shade", -4000);
    UiKit::Picture(shade, "", UiKit::kShade);
    GameObject& face = UiKit::Cover(s, window, "Face");
    UiKit::Picture(face, "campaign/panel", engine::Color::White());
    GameObject& question = s.CreateObject("Question", &window);
    auto& questionRect = question.AddComponent<engine::RectTransform>();
    // With sizeDelta at zero the anchors alone set the rectangle: the question takes 84% of the
    // window's width and 48% of its height at every stage of the growth.
    questionRect.anchorMin = {0.08f, 0.42f};
    questionRect.anchorMax = {0.92f, 0.9f};
    questionRect.sizeDelta = {0, 0};
    auto& label = question.AddComponent<engine::Label>();
    label.text = Portuguese(questionKey);
    label.fontSize = 50;
    label.alignment = TextAnchor::MiddleCenter;
    label.color = UiKit::kInk;
    questionOut = label;
    auto button = [&](const char* buttonName, float x0, float x1, const char* key, engine::Color color,
                      std::function<void()> call) {
        engine::Button& b = UiKit::TranslatedButton(s, window, buttonName, UiKit::kCentre, {0, 0}, {0, 0}, key,
                                                    Rule::EnglishElsePortuguese, 44, color, std::move(call));
        auto* r = b.GetComponent<engine::RectTransform>();
        r->anchorMin = {x0, 0.12f};
        r->anchorMax = {x1, 0.32f};
        r->sizeDelta = {0, 0};
        // The window has no size yet, so the touch area is worked out from the full size it grows
        // to: Yes takes 0.46 - 0.12 = 0.34 of the width. The 0.2 is 0.32 - 0.12 from the anchors
        // and has to change with them.
        UiKit::FingertipArea(s, b.gameObject(),
                             {(x1 - x0) * PauseButton::kConfirmWindowSize.x, 0.2f * PauseButton::kConfirmWindowSize.y});
    };
    // Which action Yes confirms is the caller's choice, a PauseButton member called through the
    // handle; No needs both handles, because it hands this very window to CancelWindow.
    button("Yes", 0.12f, 0.46f, "menu.yes", UiKit::kGold, [pause, yes] {
        if (pause) (pause.Get()->*yes)();
    });
    button("No", 0.54f, 0.88f, "menu.no", UiKit::kSky, [pause, self] {
        if (pause && self) pause->CancelWindow(*self);
    });
    // The parts are switched off one by one as well as the window, so activating the window alone
    // leaves them hidden; they have to be switched on too. The loop comes after the last part is
    // added, or that part would keep its own switch on.
    for (engine::Transform* child : window.transform().Children()) child->gameObject().SetActive(false);
    window.SetActive(false);
    return rect;
}

void BuildWindow(engine::Scene& s, GameObject& root, PauseButton& pause) {
    Handle<PauseButton> self = pause;
    GameObject& windowObject = UiKit::Cover(s, root, "Pause Window");
    auto& opening = windowObject.AddComponent<engine::Animator>(PauseWindowRig::kRig);
    opening.updateMode = engine::Animator::UpdateMode::Unscaled;
    pause.optionsWindow = opening;
    engine::Image& panelImage = UiKit::Panel(s, windowObject, "Panel", UiKit::kCentre, {0, 0}, {1300, 730});
    GameObject& panel = panelImage.gameObject();
    auto& options = panel.AddComponent<OptionsManager>();
    options.musicSlider =
        VolumeRow(s, panel, "Music", 0, "menu.music", options.musicLabel, &SoundBoard::SetMusicVolume);
    options.sfxSlider = VolumeRow(s, panel, "Sound", 1, "menu.sfx", options.sfxLabel, &SoundBoard::SetSFXVolume);
    options.voiceSlider =
        VolumeRow(s, panel, "Voice", 2, "menu.voice", options.voiceLabel, &SoundBoard::SetVoiceVolume);

    const Vec2 buttonSize{460, 96};
    // Resume makes the same PauseGame call as the corner button, so that method has to tell
    // pausing from resuming by itself.
    UiKit::TranslatedButton(s, panel, "Resume", {0.5f, 1}, {kButtonColumn, Row(0)}, buttonSize, "pause.resume",
                            Rule::EnglishElsePortuguese, 42, UiKit::kGold, [self] {
                                if (self) self->PauseGame();
                            });
    // The confirmation windows are not built yet at this point. The callback reads
    // confirmRestartWindow when pressed, not when made, and does nothing if it is empty.
    UiKit::TranslatedButton(s, panel, "Restart", {0.5f, 1}, {kButtonColumn, Row(1)}, buttonSize, "pause.restart",
                            Rule::EnglishElsePortuguese, 36, UiKit::kSky, [self] {
                                if (self && self->confirmRestartWindow)
                                    self->ConfirmWindow(*self->confirmRestartWindow);
                            });
    UiKit::TranslatedButton(s, panel, "Quit", {0.5f, 1}, {kButtonColumn, Row(2)}, buttonSize, "pause.quit",
                            Rule::EnglishElsePortuguese, 36, UiKit::kSky, [self] {
                                if (self && self->confirmExitWindow) self->ConfirmWindow(*self->confirmExitWindow);
                            });
    Handle<OptionsManager> optionsHandle = options;
    engine::Button& fullscreen =
        UiKit::TranslatedButton(s, panel, "Fullscreen", {0.5f, 1}, {kButtonColumn, Row(3)}, buttonSize,
                                "menu.fullscreen", Rule::EnglishElsePortuguese, 32, UiKit::kSky, [optionsHandle] {
                                    if (optionsHandle) optionsHandle->ToggleFullscreen();
                                });
    options.fullscreenButton = fullscreen.gameObject();
    // The keys and the gamepad at the foot of the volumes (where a keyboard is likely; the
    // developer's Debug button takes the place).
    if (!engine::Platform::IsHandheld() && !engine::Platform::IsDevEnvironment()) {
        UiKit::Caption(s, panel, "Keys", {0.5f, 1}, {kVolumeColumn + 20, Row(3) + 5}, {600, 170}, "keys.list",
                       Rule::EnglishElsePortuguese, 24, TextAnchor::MiddleLeft);
    }
    // The Debug button and the key list share Row(3) of the left column, and their two conditions
    // exclude each other, so they never lie over one another.
    if (engine::Platform::IsDevEnvironment()) {
        UiKit::TextButton(s, panel, "Debug", {0.5f, 1}, {kVolumeColumn, Row(3)}, {300, 80}, "Debug", 28, UiKit::kSky,
                          [self] {
                              if (self) self->ToggleDebug();
                          });
    }
    // The title last, so its ribbon lies over the frame.
    UiKit::Ribbon(s, panel, "Title", {0.5f, 1}, {0, 10}, {620, 110}, "pause.title", Rule::EnglishElsePortuguese, 52);
    // Both confirmations are made under the root after the pause window, so they lie over it.
    // Their question labels are written into the options manager's fields, beside the volume
    // labels.
    pause.confirmRestartWindow = Confirmation(s, root, "Confirm Restart", "pause.restartQuestion", options.restartLabel,
                                              self, &PauseButton::RestartScene);
    pause.confirmExitWindow =
        Confirmation(s, root, "Confirm Exit", "pause.quitQuestion", options.exitLabel, self, &PauseButton::QuitScene);
}
// The game-over window's restart and quit (the level status opens it after a lost day): laid out in
// fractions of it, since it grows from nothing, and hidden until it opens.
void BuildGameOverButtons(engine::Scene& s, GameObject& window, Handle<PauseButton> pause) {
    auto place = [](engine::RectTransform& r, Vec2 from, Vec2 to) {
        r.anchorMin = from;
        r.anchorMax = to;
        r.sizeDelta = {0, 0};
    };
    engine::Label& title =
        UiKit::Caption(s, window, "Game Over Title", UiKit::kCentre, {0, 0}, {0, 0}, "gameOver.title",
                       Rule::EnglishElsePortuguese, 40, TextAnchor::MiddleCenter, UiKit::kLightInk);
    place(*title.GetComponent<engine::RectTransform>(), {0.08f, 0.55f}, {0.92f, 0.9f});
    auto button = [&](const char* name, float x0, float x1, const char* key, engine::Color color,
                      void (PauseButton::*press)()) {
        engine::Button& b = UiKit::TranslatedButton(s, window, name, UiKit::kCentre, {0, 0}, {0, 0}, key,
                                                    Rule::EnglishElsePortuguese, 30, color, [pause, press] {
                                                        if (pause) (pause.Get()->*press)();
                                                    });
        place(*b.GetComponent<engine::RectTransform>(), {x0, 0.15f}, {x1, 0.35f});
        // As in the confirmations, the touch area comes from the window's full size: for Restart
        // 0.47 - 0.1 = 0.37 of its width by 0.35 - 0.15 = 0.2 of its height.
        UiKit::FingertipArea(s, b.gameObject(),
                             {(x1 - x0) * GameStatus::kGameOverWindowSize.x, 0.2f * GameStatus::kGameOverWindowSize.y});
    };
    // After a lost day both buttons act at once, without the confirmation that the pause window
    // asks for.
    button("Game Over Restart", 0.1f, 0.47f, "pause.restart", UiKit::kGold, &PauseButton::RestartScene);
    button("Game Over Quit", 0.53f, 0.9f, "pause.quit", UiKit::kSky, &PauseButton::QuitScene);
    // This switches off all the window's children, also those it had before these buttons were
    // added.
    for (engine::Transform* child : window.transform().Children()) child->gameObject().SetActive(false);
}
}  // namespace

PauseButton& PausePiece::Build(engine::Scene& s) {
    GameObject& root = UiKit::ScreenCanvas(s, "Pause Interface", kPauseOrder);
    // Made before the buttons and the window, so the shade lies under them and they can still be
    // pressed while it is on.
    GameObject& blocker = UiKit::Cover(s, root, "Blockscreen");
    UiKit::Picture(blocker, "", UiKit::kShade);
    blocker.SetActive(false);
    // BuildCornerButtons sets this pointer on its only path, so it can be used right after that
    // call; BuildWindow needs it for its callbacks and fields.
    PauseButton* pause = nullptr;
    BuildCornerButtons(s, root, pause);
    pause->blockscreen = blocker;
    BuildWindow(s, root, *pause);
    // The window is looked up by name: a scene without it simply gets no game-over buttons, and
    // the name here must match the one given where the window is made.
    if (GameObject* gameOver = s.Find(kGameOverWindow)) BuildGameOverButtons(s, *gameOver, *pause);
    return *pause;
}

}  // namespace kivalor
