#pragma once
// An object of the scene: a name, a tag, a physics layer, an active switch, a transform and the
// components that give it behaviour.
#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ComponentHooks.h"
#include "engine/ObjectId.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    ObjectId InstanceId() const { return id; }
    Scene& GetScene() const { return *scene; }
    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool TagContains(std::string_view part) const { return tag.find(part) != std::string::npos; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    // Its own switch and every parent's are on. Kept up to date as switches change and objects move
    // between parents, so asking costs nothing; debug builds check it against the parents.
    bool ActiveInHierarchy() const {
        assert(activeInHierarchy == WalkActiveInHierarchy());
        return activeInHierarchy;
    }
    void SetActive(bool value);
    // Marked for destruction at the end of this frame.
    bool IsDestroyed() const { return destroyRequested; }
    // Moves on with every change to which objects and components there are and how they hang
    // together: an object switched, moved to another parent, given a component or marked for
    // destruction, a component switched. What keeps a walk of the hierarchy compares it.
    static std::uint64_t HierarchyVersion() { return hierarchyVersion; }

    // Adds a component. Outside a scene or template build its creation hook runs at once (when the
    // object is active); inside one, when the build ends.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), ComponentHooks::Of<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr) out.push_back(t);
        }
        return out;
    }
    // Self first, then children depth-first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : ownTransform.Children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each parent upwards.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &ownTransform; t != nullptr; t = t->Parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Shorthands on the current scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static void Destroy(GameObject& object, float delay = 0);
    static void Destroy(Component& component);

private:
    friend class Scene;
    friend class Component;
    friend class Transform;

    // hooks: the every-frame hooks its kind overrides (ComponentHooks).
    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    // The switches up the parent chain, as the cached flag must read.
    bool WalkActiveInHierarchy() const;
    // Takes the flag again from the parent (after a switch or a move) and passes a change down.
    void RefreshActiveInHierarchy();
    static void HierarchyChanged() { ++hierarchyVersion; }
    static inline std::uint64_t hierarchyVersion = 0;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : ownTransform.Children()) {
            child->gameObject().CollectInChildren<T>(out, includeInactive);
        }
    }

    Scene* scene;
    ObjectId id;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyRequested = false;
    Transform ownTransform;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace engine
