// The Topaz's show in the new-defender scene: it sniffles twice while the mascot talks and flies in
// front of it, an empty target is put where the mascot hovers, and the big sneeze's bolt strikes the
// mascot, who is left crackling and screaming. Its notebook page is unlocked as the scene is left.
#include "dragons/Defender_Topaz.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/MascotBehavior.h"
#include "progression/NewDefenderEvent.h"

namespace kivalor {

namespace {
constexpr engine::Vec2 kInFrontOfTheTopaz{8, 3.8f};
constexpr float kSniffleSeconds = 1;
constexpr float kBoltSeconds = 1.05f;
constexpr float kShockSeconds = 2;
constexpr const char* kMascotBody = "Body";
}  // namespace

engine::Sequence NewDefenderEvent::TopazShow(Defender& hatched) {
    engine::Handle<Defender> topazHandle = hatched;
    auto topaz = [&topazHandle] { return dynamic_cast<Defender_Topaz*>(topazHandle.Get()); };
    // It sneezes only on cue here, never by its own rhythm.
    hatched.isDead = true;
    co_await Say(topazDialogue, 0);
    if (Defender_Topaz* t = topaz()) t->NewDefenderPreSneeze();
    co_await engine::WaitSeconds{kSniffleSeconds};
    co_await Say(topazDialogue, 1);
    co_await Fly(kInFrontOfTheTopaz, 1, 1, false);
    if (Defender_Topaz* t = topaz()) t->NewDefenderPreSneeze();
    co_await engine::WaitSeconds{kSniffleSeconds};
    co_await Say(topazDialogue, 2);
    MascotBehavior* mascot = MascotBehavior::instance.Get();
    engine::Scene& scene = gameObject().GetScene();
    if (mascot != nullptr && enemyEmpty.Valid()) scene.Instantiate(enemyEmpty, mascot->transform().Position());
    if (Defender_Topaz* t = topaz()) t->NewDefenderBigSneeze();
    TracePhase("show");
    co_await engine::WaitSeconds{kBoltSeconds};
    mascot = MascotBehavior::instance.Get();
    if (mascot != nullptr) {
        // On its body, which flies (its first child is its shadow on the ground).
        engine::Transform* body = mascot->transform().Find(kMascotBody);
        if (body == nullptr) body = mascot->transform().GetChild(0);
        if (body != nullptr && shockFX.Valid())
            scene.Destroy(scene.Instantiate(shockFX, &body->gameObject()), kShockSeconds);
        mascot->Scream();
    }
    co_await engine::WaitSeconds{kShockSeconds};
    co_await Say(topazDialogue, 3);
    RaiseTutorialDone();
    newNotebookInfo = NotebookSlotOf(variant);
}

}  // namespace kivalor
