#pragma once
// A piece of behaviour attached to a game object. The engine calls its hooks in a fixed order
// each frame; game classes override the ones they need.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ObjectId.h"
#include "engine/Sequence.h"

namespace engine {

class Collider;
class DebugOverlay;
class GameObject;
class Transform;

class Component {
public:
    // What a component is to the interface, fixed by its kind: the interface tree sorts an object's
    // components by it instead of casting each one.
    enum class UiRole : std::uint8_t { None, Graphic, RectTransform, ScrollArea, Selectable };

    Component();
    Component(const Component& other);  // copies settings, never identity
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    ObjectId InstanceId() const { return id; }
    const std::string& Name() const;

    UiRole Role() const { return role; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // The object or the component has been marked for destruction this frame.
    bool IsDestroyed() const { return destroyRequested; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Sequences run on this component: started here, they end when it is disabled or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

    // A copy of this component for a copy of its object; null when the kind cannot be copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // ---- hooks, in the order a frame calls them ----
    virtual void OnCreate() {}      // once, when the object is first active in the scene
    virtual void OnEnable() {}      // each time it becomes active and enabled
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnParticleHit(GameObject& /*particleObject*/) {}
    virtual void OnPointerPress() {}
    virtual void OnPointerOver() {}
    virtual void OnPointerLeave() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerRelease() {}
    virtual void OnFirstFrame() {}  // once, before its first every-frame call
    virtual void OnUpdate() {}      // every frame
    virtual void OnAnimationEvent(std::string_view /*eventName*/) {}
    virtual void OnLateUpdate() {}  // every frame, after every update, sequence and animation
    virtual void OnDebugOverlay(DebugOverlay& /*overlay*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // ---- engine-side hooks for the engine's own components (renderers, colliders, players) ----
    virtual void OnAttach() {}  // just after it is added to its object
    virtual void OnDetach() {}  // just before it is freed

protected:
    // For the interface's own kinds.
    explicit Component(UiRole kind);

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner = nullptr;
    ObjectId id;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable has run without a matching OnDisable
    bool destroyRequested = false;
    std::uint8_t hooks = 0;  // the every-frame hooks its kind overrides (ComponentHooks)
    UiRole role = UiRole::None;
};

// Gives a component kind a Clone that copies it with its copy constructor.
template <class Derived, class Base = Component>
class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace engine
