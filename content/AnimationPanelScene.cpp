/*
 * Sets up the stage first, then places one posed dragon per entry of kStands and collects their
 * animators in a single DragonAnimationManager. The panel's buttons call that manager's methods,
 * so one press goes to the one list of animators and not to a dragon at a time. The confetti is a
 * separate object with a button of its own. Button callbacks run long after the build has
 * returned, so they hold handles to the two components and look them up at each press.
 */
#include "content/AnimationPanelScene.h"

#include <string>

#include "battle/Templates.h"
#include "content/Backdrop.h"
#include "content/ConfettiBurst.h"
#include "content/DragonTemplates.h"
#include "content/SoundBoardPiece.h"
#include "content/UiKit.h"
#include "diagnostics/CameraForceAspectRatio.h"
#include "diagnostics/Confetti.h"
#include "diagnostics/DragonAnimationManager.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SortingGroup.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/DragonRigs.h"
#include "field/Egg.h"
#include "field/FieldGeometry.h"

namespace kivalor {

namespace {
using engine::GameObject;
using engine::Vec2;

// Where each kind stands: one lane, spread along it (the Topaz takes two squares).
struct Stand {
    // One of Egg's kinds; DragonTemplates::DragonId turns it into the id of the template to place.
    int kind;
    // Goes unchanged into the dragon's position as x and y; y also decides the drawing order, so
    // stands that share a lane share one order.
    Vec2 square;
};
constexpr Stand kStands[] = {{Egg::Ruby, {2, 2}}, {Egg::Crystal, {4, 2}}, {Egg::Tornado, {6, 2}}, {Egg::Topaz, {9, 2}}};

constexpr Vec2 kBarSize{1480, 130};
constexpr Vec2 kButtonSize{210, 84};
// Centre to centre, so buttons 210 wide leave gaps of 26. Six of them reach 590 + 105 = 695 from
// the middle, inside the bar's half width of 740; a seventh would not fit.
constexpr float kButtonStep = 236;
constexpr float kFontSize = 30;

// A dragon that only poses: its behaviour is switched off (it never fights, registers or listens for
// the day's end), so the panel's triggers are all that move it.
engine::Animator* PlaceDragon(engine::Scene& s, const Stand& stand) {
    // The dragon templates must be registered before this scene is built: a kind without one gives
    // null here and is left out, while the others still appear.
    const TemplateInfo* info = Templates::Find(DragonTemplates::DragonId(stand.kind));
    if (info == nullptr) return nullptr;
    GameObject& dragon = s.Instantiate(info->prefab, {stand.square.x, stand.square.y, FieldGeometry::kSquareZ});
    if (auto* behaviour = dragon.GetComponent<Defender>()) behaviour->SetEnabled(false);
    if (auto* group = dragon.GetComponent<engine::SortingGroup>())
        group->sortingOrder = FieldGeometry::DefenderOrder(stand.square.y);
    return dragon.GetComponentInChildren<engine::Animator>();
}

void BuildPanel(engine::Scene& s, DragonAnimationManager& poses, Confetti& confetti) {
    GameObject& canvas = UiKit::ScreenCanvas(s, "Panel Interface", 10);
    GameObject& bar = UiKit::Widget(s, canvas, "Button Bar", {0.5f, 0}, {0, 100}, kBarSize);
    UiKit::Picture(bar, "campaign/panel", engine::Color::White());
    // The callbacks capture handles, not the references passed in, so a press after the component
    // is gone finds null and does nothing.
    engine::Handle<DragonAnimationManager> manager = &poses;
    engine::Handle<Confetti> party = &confetti;
    struct Pose {
        const char* name;
        void (DragonAnimationManager::*press)();
    };
    const Pose poseButtons[] = {{"Idle", &DragonAnimationManager::Idle},
                                {"Attack", &DragonAnimationManager::Attack},
                                {"Run", &DragonAnimationManager::Run},
                                {"Hurt", &DragonAnimationManager::Hurt},
                                {"Dead", &DragonAnimationManager::Dead}};
    // Centres six buttons, the five poses and the confetti: the first sits at -2.5 × 236 = -590
    // and the last at +590. Adding a pose means changing this factor too.
    float x = -2.5f * kButtonStep;
    for (const Pose& pose : poseButtons) {
        // Copied out because poseButtons is a local array that no longer exists when the button is
        // pressed.
        auto press = pose.press;
        UiKit::TextButton(s, bar, pose.name, UiKit::kCentre, {x, 4}, kButtonSize, pose.name, kFontSize, UiKit::kGold,
                          [manager, press] {
                              if (DragonAnimationManager* m = manager.Get()) (m->*press)();
                          });
        x += kButtonStep;
    }
    // The loop has left x at 590, the sixth place.
    UiKit::TextButton(s, bar, "Confetti", UiKit::kCentre, {x, 4}, kButtonSize, "Confetti", kFontSize, UiKit::kSky,
                      [party] {
                          Confetti* c = party.Get();
                          if (c == nullptr) return;
                          // Asks the confetti itself at each press instead of keeping a flag here,
                          // so the button cannot fall out of step with it.
                          if (c->IsRunning())
                              c->StopConfetti();
                          else
                              c->StartConfetti();
                      });
}
}  // namespace

void BuildAnimationPanelScene(engine::Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(kBattlefieldCameraAt);
    cam.AddComponent<engine::Camera>();
    cam.AddComponent<CameraForceAspectRatio>();
    BuildBattlefieldBackdrop(s);
    SoundBoardPiece::Build(s, "Theme_VictoryOut");

    GameObject& panel = s.CreateObject("Dragon Animation Manager");
    auto& poses = panel.AddComponent<DragonAnimationManager>();
    // Our rigs name the attack "attack" and have one flinch, "hit".
    poses.triggers.attack = RubyRig::kAttack;
    poses.triggers.hurt1 = DefenderRig::kHit;
    poses.triggers.hurt2 = DefenderRig::kHit;
    for (const Stand& stand : kStands) {
        // A kind with no template or no animator is skipped, so the manager's list gets no null
        // entry from here.
        if (engine::Animator* animator = PlaceDragon(s, stand)) poses.objects.emplace_back(animator);
    }
    Confetti& confetti = ConfettiBurst::AddTo(s.CreateObject("Confetti Maker"));
    BuildPanel(s, poses, confetti);
}

// Hands over the builder function only; nothing is created at this point.
void RegisterAnimationPanelScene(int buildIndex) {
    engine::SceneManager::RegisterDeveloperScene(buildIndex, kAnimationPanelSceneName, BuildAnimationPanelScene);
}

}  // namespace kivalor
