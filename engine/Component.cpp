/*
 * Ties a component to its object, its scene and the sequence runner. The owner pointer is null
 * while detached, so methods that may run then check it, while transform() needs an attached
 * component. Sequences are filed under the component's id, which is how StopAllSequences finds
 * them.
 */
#include "engine/Component.h"

#include "engine/Log.h"
#include "engine/ObjectRegistry.h"
#include "engine/Scene.h"
#include "engine/SequenceRunner.h"

namespace engine {

Component::Component() = default;

Component::Component(UiRole kind) : role(kind) {}

// Owner, id and lifecycle flags keep their defaults, so a copy of a running component starts out
// detached and not yet created.
Component::Component(const Component& other) : enabled(other.enabled), role(other.role) {}

Component::~Component() { ObjectRegistry::Release(id); }

Transform& Component::transform() const { return owner->transform(); }

const std::string& Component::Name() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string kNone = "(detached)";
    return owner != nullptr ? owner->Name() : kNone;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Set before the scene is told, so code reading Enabled() during that call sees the new value.
    enabled = value;
    GameObject::HierarchyChanged();
    if (owner != nullptr) owner->GetScene().ComponentEnabledChanged(*this, value);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyRequested && owner != nullptr && owner->ActiveInHierarchy();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    SequenceRunner* runner = SequenceRunner::Current();
    if (runner == nullptr) {
        Log::WarningOnce("no-runner", "a sequence was started with no engine running");
        return {};
    }
    if (owner == nullptr || !owner->ActiveInHierarchy()) {
        Log::Warning("a sequence can't start on " + Name() + ": its object is inactive");
        return {};
    }
    return runner->Start(id, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    if (SequenceRunner* runner = SequenceRunner::Current()) runner->Stop(handle);
}

void Component::StopAllSequences() {
    if (SequenceRunner* runner = SequenceRunner::Current()) runner->StopAllOf(id);
}

}  // namespace engine
