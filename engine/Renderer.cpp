/*
 * Keeps the shared list of attached renderers: attaching adds one after making sure the animation
 * bindings exist, and both detaching and destruction remove it, the second removal doing nothing
 * because the slot is already cleared.
 */
#include "engine/Renderer.h"

#include "engine/RegistrationList.h"
#include "engine/RenderBindings.h"

namespace engine {

namespace {
RegistrationList<Renderer>& List() {
    static RegistrationList<Renderer> list;
    return list;
}
}  // namespace

Renderer::~Renderer() { Unregister(); }

const std::vector<Renderer*>& Renderer::All() { return List().Compact(); }

void Renderer::OnAttach() {
    RenderBindings::EnsureRegistered();
    List().Add(this, slot);
}

void Renderer::OnDetach() { Unregister(); }

void Renderer::Unregister() { List().Remove(this, slot); }

DrawItem Renderer::Keys(float z) const {
    DrawItem keys;
    keys.layer = sortingLayer;
    keys.order = sortingOrder;
    keys.z = z;
    return keys;
}

}  // namespace engine
