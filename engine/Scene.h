#pragma once
// The objects of one loaded scene, in creation order, and the per-frame calls of their components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Prefab.h"
#include "engine/Vec3.h"

namespace engine {

class DebugOverlay;

class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being played, or null before the first load.
    static Scene* Current();
    static void SetCurrent(Scene* scene);

    int BuildIndex() const { return buildIndex; }
    const std::string& Name() const { return name; }

    GameObject& CreateObject(std::string objectName, GameObject* parent = nullptr);
    // A copy of a template at a world position (and rotation about z), optionally under a parent.
    GameObject& Instantiate(const Prefab& prefab, Vec3 position, float rotationZ = 0, GameObject* parent = nullptr);
    // A copy of a template under a parent, keeping the template's own local placement.
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    // A deep copy of a live object with its current state, at a world position.
    GameObject& Instantiate(const GameObject& original, Vec3 position, float rotationZ = 0,
                            GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

    // Marks for destruction at the end of this frame, or of the first frame delay game seconds on.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component);

    // Active objects only, in creation order.
    GameObject* Find(std::string_view objectName) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components) {
            if (auto* t = dynamic_cast<T*>(c); t != nullptr && Findable(*c, includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components) {
            if (auto* t = dynamic_cast<T*>(c); t != nullptr && Findable(*c, includeInactive)) out.push_back(t);
        }
        return out;
    }
    const std::vector<Component*>& AllComponents() const { return components; }
    std::size_t ObjectCount() const { return objects.size(); }
    // Every object, in creation order, inactive ones too.
    std::vector<GameObject*> AllObjects() const;

    // While a build scope is open, new components wait to be created until the outermost one closes:
    // scene builders and templates set every value before the creation hooks run.
    class BuildScope {
    public:
        explicit BuildScope(Scene& s);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene;
    };

    // Frame phases, called by the engine.
    void RunFirstFrames();
    void RunUpdates();
    void RunLateUpdates();
    void RunDebugOverlay(DebugOverlay& overlay);
    void ApplyDestroys();
    // Sends an animation event to every active, enabled component of an object.
    static void SendAnimationEvent(GameObject& object, std::string_view eventName);

private:
    friend class GameObject;
    friend class Component;

    static bool Findable(const Component& c, bool includeInactive);
    void ComponentAdded(Component& c);
    void Create(Component& c);
    void ActivationChanged(GameObject& object, bool nowActive);
    void ComponentEnabledChanged(Component& c, bool nowEnabled);
    void Enable(Component& c);
    void Disable(Component& c);
    void FlushCreation();
    GameObject& CloneTree(const GameObject& original, GameObject* parent);
    void DestroyNow(std::vector<GameObject*>& doomedObjects, std::vector<Component*>& doomedComponents);

    int buildIndex;
    std::string name;
    int buildDepth = 0;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;
    // The components whose kind has its own every-frame or after-frame hook, in creation order.
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Handle<Component>> pendingCreate;
    std::vector<Handle<Component>> pendingStart;
    struct TimedDestroy {
        Handle<GameObject> object;
        double dueTime;
    };
    std::vector<TimedDestroy> timedDestroys;
    std::vector<Handle<GameObject>> destroyQueue;
    std::vector<Handle<Component>> componentDestroyQueue;
};

}  // namespace engine
