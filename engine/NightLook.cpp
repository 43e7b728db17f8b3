/*
 * Keeps a list of the attached night looks in the order they were attached, and answers the
 * current tint from the first that is active and enabled.
 */
#include "engine/NightLook.h"

#include <algorithm>
#include <vector>

#include "engine/RenderBindings.h"

namespace engine {

namespace {
std::vector<NightLook*>& All() {
    static std::vector<NightLook*> all;
    return all;
}
}  // namespace

// Copies the tint but not the place in the list, which the copy gets when it is attached.
NightLook::NightLook(const NightLook& other) : Copyable<NightLook>(other), tint(other.tint) {}

// Leaves no dangling pointer in the list; removing twice does no harm.
NightLook::~NightLook() { OnDetach(); }

void NightLook::OnAttach() {
    RenderBindings::EnsureRegistered();
    if (std::find(All().begin(), All().end(), this) == All().end()) All().push_back(this);
}

void NightLook::OnDetach() { All().erase(std::remove(All().begin(), All().end(), this), All().end()); }

Color NightLook::CurrentTint() {
    for (NightLook* n : All()) {
        if (n->IsActiveAndEnabled()) return n->tint;
    }
    return Color::White();
}

}  // namespace engine
