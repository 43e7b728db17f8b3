/*
 * Waits out the caption's time in a sequence, then has the level loader open what the chosen lead
 * calls for.
 */
#include "content/CutSceneStandIn.h"

#include "battle/LevelLoader.h"

namespace kivalor {

void CutSceneStandIn::OnFirstFrame() { StartSequence(ShowThenGoOn()); }

engine::Sequence CutSceneStandIn::ShowThenGoOn() const {
    co_await engine::WaitSeconds{kShowSeconds};
    LevelLoader* loader = LevelLoader::instance.Get();
    // With no loader the sequence ends here and the caption stays up.
    if (loader == nullptr) co_return;
    if (leads == Leads::ToDayAfterCutScene)
        loader->LoadAfterDefenderEvent();
    else
        loader->LoadNextScene(0);
}

}  // namespace kivalor
