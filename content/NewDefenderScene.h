#pragma once
// The new-defender scene (the campaign's last, "NewDefender"): the battlefield by night with the
// queen's cave, the dark over it and the light that comes up, the mascot, the dialogue box, the
// window asking whether to watch again, and for the crystal introduction the crystal and the egg
// that hatches under it.
namespace engine {
class Scene;
}  // namespace engine

namespace kivalor {

class NewDefenderScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace kivalor
