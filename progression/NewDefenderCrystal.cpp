// The Crystal dragon's show in the new-defender scene: the mascot introduces it, it hardens and
// shines as if an enemy had come onto its lane, and the mascot tells how it fights. Its notebook page
// is unlocked as the scene is left.
#include "dragons/Defender_Crystal.h"
#include "progression/NewDefenderEvent.h"

namespace kivalor {

engine::Sequence NewDefenderEvent::CrystalShow(Defender& hatched) {
    engine::Handle<Defender> crystalDragon = hatched;
    co_await Say(crystalDefDialogue, 0);
    if (auto* dragon = dynamic_cast<Defender_Crystal*>(crystalDragon.Get())) dragon->ExternalCallShine();
    TracePhase("show");
    co_await engine::WaitSeconds{1};
    co_await Say(crystalDefDialogue, 1);
    RaiseTutorialDone();
    newNotebookInfo = NotebookSlotOf(variant);
}

}  // namespace kivalor
