// The Tornado's show in the new-defender scene: the mascot flies in front of it to be shown, and
// its wind blows the mascot off across the field. Its notebook page is unlocked as the scene is left.
#include "engine/Animator.h"
#include "engine/Body2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/Defender.h"
#include "field/DragonRigs.h"
#include "field/MascotBehavior.h"
#include "progression/NewDefenderEvent.h"

namespace kivalor {

namespace {
constexpr engine::Vec2 kInFrontOfTheTornado{6.2f, 3.8f};
constexpr engine::Vec2 kCloseUp{0.8f, 1.8f};
constexpr engine::Vec2 kBlowForce{200, 0};

void SetAttacking(engine::Handle<Defender> tornado, bool on) {
    if (!tornado) return;
    if (engine::Animator* a = tornado->animator.Get(); a != nullptr && a->HasParameter(TornadoRig::kAttacking))
        a->SetBool(TornadoRig::kAttacking, on);
}

// The scenery's own breeze stops while the Tornado blows.
void StillTheScenery() {
    engine::Scene* scene = engine::Scene::Current();
    if (scene == nullptr) return;
    if (engine::GameObject* leaves = scene->Find("Leaves")) leaves->SetActive(false);
    engine::GameObject* wind = scene->Find("Wind");
    if (wind != nullptr && wind->transform().ChildCount() > 0)
        wind->transform().GetChild(0)->gameObject().SetActive(false);
}

engine::Body2D* MascotBody() {
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    return mascot != nullptr ? mascot->gameObject().GetComponent<engine::Body2D>() : nullptr;
}
}  // namespace

engine::Sequence NewDefenderEvent::TornadoShow(Defender& hatched) {
    engine::Handle<Defender> tornado = hatched;
    co_await Say(tornadoDialogue, 0);
    co_await Fly(kInFrontOfTheTornado, 1, 1, false);
    co_await Say(tornadoDialogue, 1);
    StillTheScenery();
    SetAttacking(tornado, true);
    TracePhase("show");
    co_await engine::WaitSeconds{0.7f};
    if (MascotBehavior* mascot = MascotBehavior::instance.Get()) mascot->Scream();
    if (engine::Body2D* body = MascotBody())
        body->AddForce(kBlowForce);
    else
        engine::Log::WarningOnce("cutscene-mascot-body", "the mascot has no physics body: the wind cannot blow it");
    co_await engine::WaitSeconds{3};
    SetAttacking(tornado, false);
    co_await engine::WaitSeconds{1};
    if (engine::Body2D* body = MascotBody()) body->SetVelocity({0, 0});
    co_await Fly(kCloseUp, 5, -1, true);
    co_await Say(tornadoDialogue, 2);
    RaiseTutorialDone();
    newNotebookInfo = NotebookSlotOf(variant);
}

}  // namespace kivalor
