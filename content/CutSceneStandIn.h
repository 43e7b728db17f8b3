#pragma once
// Stands in for a cut-scene that is still to be made (the ending, the hatching of a new dragon
// kind): it shows its caption for a few seconds, then asks the scene loader for what comes after.
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace kivalor {

class CutSceneStandIn : public engine::Copyable<CutSceneStandIn> {
public:
    enum class Leads { ToNextScene, ToDayAfterCutScene };

    static constexpr float kShowSeconds = 3;

    Leads leads = Leads::ToNextScene;

    void OnFirstFrame() override;

private:
    engine::Sequence ShowThenGoOn() const;
};

}  // namespace kivalor
