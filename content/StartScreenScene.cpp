#include "content/StartScreenScene.h"

#include "content/Backdrop.h"
#include "content/LoaderPiece.h"
#include "content/SoundBoardPiece.h"
#include "content/StartScreenPanels.h"
#include "content/UiKit.h"
#include "diagnostics/CameraForceAspectRatio.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"
#include "menus/StartScreenControls.h"
#include "menus/TitleClick.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::Handle;
using engine::TextAnchor;
using engine::Vec2;
using Rule = TranslatedLabel::Rule;

constexpr int kMenuOrder = 20;
constexpr int kExitOrder = 60;
constexpr float kDayButtonSide = 88;
const engine::Color kTitleColour = engine::Color::FromBytes(255, 214, 92);
const engine::Color kTitleShadow = engine::Color::FromBytes(96, 40, 30, 200);

void BuildCamera(engine::Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(kBattlefieldCameraAt);
    cam.AddComponent<engine::Camera>().backgroundColor = engine::Color::FromBytes(120, 180, 230);
    cam.AddComponent<CameraForceAspectRatio>();
}

engine::Animator& Glow(engine::Scene& s, GameObject& on) {
    GameObject& glow = UiKit::Cover(s, on, "Glow", -10);
    UiKit::Picture(glow, "campaign/button", engine::Color(1, 0.95f, 0.7f, 0)).raycastTarget = false;
    return glow.AddComponent<engine::Animator>("start_glow");
}

// The title and the hint under it; the tap on it starts the menu.
TitleClick& BuildTitle(engine::Scene& s, GameObject& canvas) {
    GameObject& title = UiKit::Widget(s, canvas, "Title", UiKit::kCentre, {0, 60}, {1200, 320});
    UiKit::Picture(title, "", engine::Color(0, 0, 0, 0));  // the whole title takes the tap
    UiKit::Text(s, title, "Title Shadow", UiKit::kCentre, {8, -10}, {1200, 320}, "Kivalor", 250,
                TextAnchor::MiddleCenter, kTitleShadow);
    UiKit::Text(s, title, "Title Text", UiKit::kCentre, {0, 0}, {1200, 320}, "Kivalor", 250, TextAnchor::MiddleCenter,
                kTitleColour);
    GameObject& hint = UiKit::Widget(s, title, "Hint", UiKit::kCentre, {0, -230}, {1200, 90});
    auto& hintLabel = hint.AddComponent<engine::Label>();
    hintLabel.fontSize = 46;
    hintLabel.alignment = TextAnchor::MiddleCenter;
    hintLabel.color = UiKit::kLightInk;
    hint.AddComponent<TranslatedLabel>("menu.tapTitle", Rule::PortugueseElseEnglish);
    auto& click = title.AddComponent<TitleClick>();
    click.myAnimator = title.AddComponent<engine::Animator>("start_title");
    Handle<TitleClick> self = click;
    title.AddComponent<engine::Button>().onClick.Add([self] {
        if (self) self->BeginIntro();
    });
    return click;
}

engine::Prefab DayButtonTemplate() {
    return engine::Prefab("dayButton", [](GameObject& root) {
        root.AddComponent<engine::RectTransform>().sizeDelta = {kDayButtonSide, kDayButtonSide};
        UiKit::Picture(root, "campaign/button", UiKit::kAccent);
        root.AddComponent<engine::Button>();
        GameObject& caption = UiKit::Cover(root.GetScene(), root, "Number");
        auto& label = caption.AddComponent<engine::Label>();
        label.fontSize = 44;
        label.alignment = TextAnchor::MiddleCenter;
        label.color = UiKit::kLightInk;
    });
}

// The panel of days: a header and the scrolling rows of day buttons.
engine::Animator& BuildDayPanel(engine::Scene& s, GameObject& menu, StartScreenControls& controls) {
    engine::Image& panel = UiKit::Panel(s, menu, "Day Panel", UiKit::kCentre, {0, -150}, {480, 560});
    GameObject& p = panel.gameObject();
    GameObject& header = UiKit::Widget(s, p, "Header", {0.5f, 1}, {0, -60}, {400, 76});
    engine::Animator& glow = Glow(s, header);
    UiKit::Caption(s, header, "Header Text", UiKit::kCentre, {0, 0}, {400, 76}, "menu.chooseDay",
                   Rule::PortugueseElseEnglish, 40, TextAnchor::MiddleCenter, UiKit::kInk);
    GameObject& view = UiKit::Widget(s, p, "Days", {0.5f, 0}, {0, 30}, {340, 420}, {0.5f, 0});
    UiKit::Picture(view, "", engine::Color(0, 0, 0, 0));  // drags anywhere in the list scroll it
    auto& scroll = view.AddComponent<engine::ScrollArea>();
    GameObject& list = s.CreateObject("Day Buttons", &view);
    auto& content = list.AddComponent<engine::RectTransform>();
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    scroll.content = content;
    controls.levelButtonsContainer = content;
    controls.levelButtonPrefab = DayButtonTemplate();
    controls.lockedButtonImage = engine::Sprites::Find("campaign/locked");
    return glow;
}

engine::Animator& CornerButton(engine::Scene& s, GameObject& menu, const char* name, Vec2 anchor, Vec2 at,
                               const char* key, std::function<void()> onClick) {
    engine::Button& button = UiKit::TranslatedButton(s, menu, name, anchor, at, {300, 110}, key,
                                                     Rule::PortugueseElseEnglish, 46, UiKit::kCalm, std::move(onClick));
    return Glow(s, button.gameObject());
}
}  // namespace

void StartScreenScene::Build(engine::Scene& s) {
    BuildCamera(s);
    // The loader first: it loads the stored settings, which the sound board reads here.
    LoaderPiece::Build(s);
    SoundBoardPiece::Build(s, "Theme_Menu");
    BattlefieldBackdrop backdrop = BuildBattlefieldBackdrop(s);
    if (backdrop.checkerBoard != nullptr) backdrop.checkerBoard->SetActive(false);

    GameObject& canvas = UiKit::ScreenCanvas(s, "Start Screen", kMenuOrder);
    TitleClick& title = BuildTitle(s, canvas);

    GameObject& menu = UiKit::Cover(s, canvas, "Menu");
    auto& controls = menu.AddComponent<StartScreenControls>();
    controls.mainAnimator = menu.AddComponent<engine::Animator>("start_menu");
    Handle<StartScreenControls> self = controls;
    title.layersAnimator = controls.mainAnimator;
    title.playAnimator = BuildDayPanel(s, menu, controls);
    title.optAnimator = CornerButton(s, menu, "Options Button", {0, 0}, {200, 110}, "menu.options", [self] {
        if (self) self->ToggleOptions(!self->optionsOpen);
    });
    title.infoAnimator = CornerButton(s, menu, "About Button", {1, 0}, {-200, 110}, "menu.information", [self] {
        if (self) self->ToggleInfo(!self->infoOpen);
    });
    StartScreenPanels::BuildOptions(s, menu, controls);
    StartScreenPanels::BuildInfo(s, menu, controls);

    GameObject& exitCanvas = UiKit::ScreenCanvas(s, "Exit Window Canvas", kExitOrder);
    StartScreenPanels::BuildExitWindow(s, exitCanvas, controls);
}

void StartScreenScene::Register() { engine::SceneManager::Register(kBuildIndex, "StartScreen", Build); }

}  // namespace kivalor
