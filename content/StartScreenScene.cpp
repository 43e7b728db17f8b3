/*
 * Assembles the start scene in order: camera, loader, sound, scenery, one canvas with the title
 * and the menu, and a second canvas for the exit window. StartScreenControls sits on the menu
 * object and is the shared hub, filled in by the helpers here and by StartScreenPanels. A tap on
 * the title goes to TitleClick, to which Build gives the animators of the menu, the day header's
 * glow and the two corner buttons' glows; the helpers return animators for that hand-over.
 * Register passes Build to the scene manager as a callback.
 */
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
#include "menus/StartScreenRigs.h"
#include "menus/TitleClick.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::Handle;
using engine::TextAnchor;
using engine::Vec2;
using Rule = TranslatedLabel::Rule;

// The exit window's canvas needs the higher order of the two, or it would open underneath the
// title and the menu.
constexpr int kMenuOrder = 20;
constexpr int kExitOrder = 60;
constexpr float kDayButtonSide = 118;
// Ruby sits at the banner's left tail, waving; the hint waits under the banner.
constexpr Vec2 kRubyAt{-650, -235};
constexpr Vec2 kRubySize{220, 254};
constexpr Vec2 kHintAt{0, -330};
const Vec2 kTop{0.5f, 1};

void BuildCamera(engine::Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    // Stands where the battlefield's camera does, because Build puts the battlefield's scenery
    // behind the menu.
    cam.transform().SetPosition(kBattlefieldCameraAt);
    cam.AddComponent<engine::Camera>().backgroundColor = engine::Color::FromBytes(120, 180, 230);
    cam.AddComponent<CameraForceAspectRatio>();
}

// A soft light pulsing over a control, inviting a press (its rig: StartGlowRig).
engine::Animator& Glow(engine::Scene& s, GameObject& on, float reach = -30) {
    GameObject& glow = UiKit::Cover(s, on, "Glow", reach);
    // Alpha starts at 0, so the glow stays unseen until its rig raises it. It lies over the
    // control, so raycastTarget has to be off or it would take the control's presses.
    UiKit::Picture(glow, "campaign/glow", engine::Color(1, 0.95f, 0.7f, 0)).raycastTarget = false;
    return glow.AddComponent<engine::Animator>(StartGlowRig::kRig);
}

// The hint under the title, light words over a soft shadow; the title's rig pulses them.
void BuildHint(engine::Scene& s, GameObject& title) {
    GameObject& hint = UiKit::Widget(s, title, "Hint", UiKit::kCentre, kHintAt, {1200, 90});
    engine::Color shadow = UiKit::kInk;
    shadow.a = 0.55f;
    // The shadow is made before the light words so that it lies under them, 3 to the right and 5
    // down. Both captions share key, size and rule; change them together or the shadow no longer
    // matches.
    UiKit::Caption(s, hint, "Hint Shadow", UiKit::kCentre, {3, -5}, {1200, 90}, "menu.tapTitle",
                   Rule::PortugueseElseEnglish, 50, TextAnchor::MiddleCenter, shadow);
    UiKit::Caption(s, hint, "Hint Text", UiKit::kCentre, {0, 0}, {1200, 90}, "menu.tapTitle",
                   Rule::PortugueseElseEnglish, 50, TextAnchor::MiddleCenter, UiKit::kLightInk);
}

// The title: the game's name on its banner with Ruby beside it, and the hint under it; the tap
// on it starts the menu.
TitleClick& BuildTitle(engine::Scene& s, GameObject& canvas) {
    GameObject& title = UiKit::Widget(s, canvas, "Title", UiKit::kCentre, {0, 60}, UiKit::kLogoSize);
    UiKit::Picture(title, "", engine::Color(0, 0, 0, 0));  // the whole title takes the tap
    UiKit::Logo(s, title, "Logo", UiKit::kCentre, {0, 0});
    // The pivot is at the bottom middle, so kRubyAt places the picture's foot: with a height of
    // 254 it reaches from -235 up to 19, measured from the title's centre.
    GameObject& ruby = UiKit::Widget(s, title, "Ruby", UiKit::kCentre, kRubyAt, kRubySize, {0.5f, 0});
    UiKit::Picture(ruby, "campaign/title_ruby", engine::Color::White()).raycastTarget = false;
    BuildHint(s, title);
    auto& click = title.AddComponent<TitleClick>();
    click.myAnimator = title.AddComponent<engine::Animator>(StartTitleRig::kRig);
    Handle<TitleClick> self = click;
    title.AddComponent<engine::Button>().onClick.Add([self] {
        if (self) self->BeginIntro();
    });
    // Only myAnimator is set at this point. The layers, play, options and information animators
    // belong to objects that do not exist yet, so the caller has to fill them in.
    return click;
}

engine::Prefab DayButtonTemplate() {
    // The lambda runs on the root of each button made from the prefab, so it captures nothing and
    // takes the scene from the root. The number's label gets its style here but no text.
    return engine::Prefab("dayButton", [](GameObject& root) {
        engine::Scene& s = root.GetScene();
        root.AddComponent<engine::RectTransform>().sizeDelta = {kDayButtonSide, kDayButtonSide};
        UiKit::Picture(root, "campaign/button", UiKit::kGold);
        root.AddComponent<engine::Button>();
        GameObject& caption = s.CreateObject("Number", &root);
        caption.AddComponent<engine::RectTransform>().Stretch(0, 8, 0, 0);
        auto& label = caption.AddComponent<engine::Label>();
        label.fontSize = 60;
        label.alignment = TextAnchor::MiddleCenter;
        label.color = UiKit::kInk;
        // The marks StartScreenControls shows by the day's state.
        GameObject& done =
            UiKit::Widget(s, root, std::string(StartScreenControls::kDoneMark), {1, 0}, {-8, 12}, {44, 44});
        UiKit::Picture(done, "campaign/badge_check", engine::Color::White()).raycastTarget = false;
        done.SetActive(false);
        // Ring, glow and star hang under one object, so a single SetActive switches all three.
        // Like the tick it starts hidden, and both take their names from StartScreenControls'
        // constants, so the two classes cannot drift apart.
        GameObject& next = UiKit::Cover(s, root, std::string(StartScreenControls::kNextMark));
        GameObject& ring = UiKit::Cover(s, next, "Ring", -12);
        UiKit::Picture(ring, "campaign/badge_ring", engine::Color::White()).raycastTarget = false;
        Glow(s, next, -24);
        GameObject& star = UiKit::Widget(s, next, "Star", {1, 1}, {2, 0}, {62, 62});
        UiKit::Picture(star, "campaign/badge_star", engine::Color::White()).raycastTarget = false;
        star.transform().SetLocalRotationZ(-12);
        next.SetActive(false);
        UiKit::FingertipArea(s, root, {kDayButtonSide, kDayButtonSide});
    });
}

// The panel of days: a ribbon over its top edge and the scrolling rows of day buttons.
engine::Animator& BuildDayPanel(engine::Scene& s, GameObject& menu, StartScreenControls& controls) {
    engine::Image& panel = UiKit::Panel(s, menu, "Day Panel", UiKit::kCentre, {0, -110}, {620, 500});
    GameObject& p = panel.gameObject();
    // Stands on the panel's bottom edge, from 34 up to 374 of its 500, which leaves 126 at the top
    // for the ribbon.
    GameObject& view = UiKit::Widget(s, p, "Days", {0.5f, 0}, {0, 34}, {470, 340}, {0.5f, 0});
    UiKit::Picture(view, "", engine::Color(0, 0, 0, 0));  // drags anywhere in the list scroll it
    auto& scroll = view.AddComponent<engine::ScrollArea>();
    GameObject& list = s.CreateObject("Day Buttons", &view);
    auto& content = list.AddComponent<engine::RectTransform>();
    // The list is pinned to the view's top edge and spans its width, so a sizeDelta of 0 means 470
    // wide. Its height starts at 0, and with the pivot at the top it grows downwards as height is
    // added.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 0};
    scroll.content = content;
    controls.levelButtonsContainer = content;
    // No day button is made here: the controls receive the container and the template to make them
    // from.
    controls.levelButtonPrefab = DayButtonTemplate();
    controls.lockedButtonImage = engine::Sprites::Find("campaign/locked");
    // The header last, so its ribbon lies over the panel's frame.
    GameObject& header = UiKit::Widget(s, p, "Header", kTop, {0, 6}, {540, 100});
    UiKit::Ribbon(s, header, "Header Text", UiKit::kCentre, {0, 0}, {540, 100}, "menu.chooseDay",
                  Rule::PortugueseElseEnglish, 40);
    // The glow belongs to the header, not to the whole panel, and Build hands it to the title as
    // playAnimator.
    return Glow(s, header);
}

// A corner button of the menu: its mark at the left, its words beside it.
engine::Animator& CornerButton(engine::Scene& s, GameObject& menu, const char* name, Vec2 anchor, Vec2 at,
                               const char* key, const char* icon, std::function<void()> onClick) {
    engine::Button& button = UiKit::TranslatedButton(s, menu, name, anchor, at, {300, 110}, key,
                                                     Rule::PortugueseElseEnglish, 44, UiKit::kSky, std::move(onClick));
    GameObject& o = button.gameObject();
    // The large first inset leaves the left end of the button to the icon; without it the words
    // would run under the mark.
    if (auto* caption = o.GetComponentInChildren<engine::Label>())
        caption->GetComponent<engine::RectTransform>()->Stretch(86, 12, 14, 4);
    GameObject& mark = UiKit::Widget(s, o, std::string(name) + " Mark", {0, 0.5f}, {56, 4}, {66, 66});
    UiKit::Picture(mark, icon, engine::Color::White()).raycastTarget = false;
    return Glow(s, o);
}
}  // namespace

void StartScreenScene::Build(engine::Scene& s) {
    BuildCamera(s);
    // The loader first: it loads the stored settings, which the sound board reads here.
    LoaderPiece::Build(s);
    SoundBoardPiece::Build(s, "Theme_Menu");
    BattlefieldBackdrop backdrop = BuildBattlefieldBackdrop(s);
    // Only the scenery is wanted behind the menu, so the board is hidden; the backdrop may come
    // without one, hence the test.
    if (backdrop.checkerBoard != nullptr) backdrop.checkerBoard->SetActive(false);

    GameObject& canvas = UiKit::ScreenCanvas(s, "Start Screen", kMenuOrder);
    TitleClick& title = BuildTitle(s, canvas);

    GameObject& menu = UiKit::Cover(s, canvas, "Menu");
    // Made before the day panel and the windows, because their builders write handles into it.
    auto& controls = menu.AddComponent<StartScreenControls>();
    controls.mainAnimator = menu.AddComponent<engine::Animator>(StartMenuRig::kRig);
    Handle<StartScreenControls> self = controls;
    // The controls and the title share this one animator, so both act on the same menu rig.
    title.layersAnimator = controls.mainAnimator;
    title.playAnimator = BuildDayPanel(s, menu, controls);
    title.optAnimator =
        CornerButton(s, menu, "Options Button", {0, 0}, {200, 110}, "menu.options", "campaign/icon_gear", [self] {
            // Flips the current state, so the same corner button opens the panel and closes it
            // again.
            if (self) self->ToggleOptions(!self->optionsOpen);
        });
    title.infoAnimator =
        CornerButton(s, menu, "About Button", {1, 0}, {-200, 110}, "menu.information", "campaign/icon_info", [self] {
            if (self) self->ToggleInfo(!self->infoOpen);
        });
    // Built after the day panel and the corner buttons under the same parent, so that the windows
    // lie over them.
    StartScreenPanels::BuildOptions(s, menu, controls);
    StartScreenPanels::BuildInfo(s, menu, controls);

    GameObject& exitCanvas = UiKit::ScreenCanvas(s, "Exit Window Canvas", kExitOrder);
    StartScreenPanels::BuildExitWindow(s, exitCanvas, controls);
}

void StartScreenScene::Register() { engine::SceneManager::Register(kBuildIndex, "StartScreen", Build); }

}  // namespace kivalor
