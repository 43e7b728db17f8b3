#include "engine/AnimatorSystem.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/PhysicsWorld.h"
#include "engine/PointerRouter.h"
#include "engine/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// The order here is the order the systems act within each phase of a frame: interface widgets
// take the pointer before world colliders do.
void InstallStandardSystems(Engine& engine) {
    engine.AddSystem<PhysicsWorld>();  // physics: bodies move, then trigger contacts
    // Interface widgets before the pointer router: the UI sets Input::PointerOverInterface when a
    // widget is under the pointer, and world colliders then hear nothing.
    engine.AddSystem<UiSystem>();
    engine.AddSystem<PointerRouter>();  // pointer events on world colliders
    engine.AddSystem<AnimatorSystem>();  // animate: animators, before the audio their events start
    engine.AddSystem<AudioSystem>();  // animate: audio players
    engine.AddSystem<RenderSystem>();  // animate: particle effects; render: the frame's draw list
}

}  // namespace engine
