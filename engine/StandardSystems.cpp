#include "engine/AudioSystem.h"
#include "engine/Engine.h"

namespace engine {

// The order here is the order the systems act within each phase of a frame: interface widgets
// take the pointer before world colliders do.
void InstallStandardSystems(Engine& engine) {
    engine.AddSystem<AudioSystem>();  // animate: audio players
}

}  // namespace engine
