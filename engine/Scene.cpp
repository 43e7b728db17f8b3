/*
 * Owns the objects of a scene and takes their components through attach, creation, enable, first
 * frame, updates, disable, destroy and detach. A new component enters through ComponentAdded,
 * waits in pendingCreate while a build scope is open, then passes Create and Enable and waits in
 * pendingStart for RunFirstFrames. Destroy only marks and queues; ApplyDestroys later hands the
 * queues to DestroyNow, which runs the last hooks and frees the memory. Queues that outlive a call
 * hold handles and check them for null, while the component lists hold raw pointers, so DestroyNow
 * must clear those before anything is freed.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/CallHook.h"
#include "engine/ComponentHooks.h"
#include "engine/DebugOverlay.h"
#include "engine/Log.h"
#include "engine/SequenceRunner.h"
#include "engine/Time.h"

namespace engine {

namespace {
Scene* gCurrent = nullptr;
// A timed destroy counts as due up to a millionth of a second early, so rounding in the added
// times doesn't cost it a frame.
constexpr double kDueEpsilon = 1e-6;
// Stops a chain of destroy hooks that keep queueing more; whatever is left after 16 rounds stays
// queued for the next ApplyDestroys.
constexpr int kMaxDestroyRounds = 16;

void StopSequencesOf(Component& c) {
    if (SequenceRunner* runner = SequenceRunner::Current()) runner->StopAllOf(c.InstanceId());
}
}  // namespace

Scene::Scene(int index, std::string sceneName) : buildIndex(index), name(std::move(sceneName)) {}

Scene::~Scene() {
    // The scene ends: every component hears it is disabled and destroyed, in creation order.
    std::vector<GameObject*> all = AllObjects();
    std::vector<Component*> none;
    DestroyNow(all, none);
    // Cleared after the hooks have run, so they can still reach this scene through Current(). If
    // another scene was made current first, that one stays.
    if (gCurrent == this) gCurrent = nullptr;
}

Scene* Scene::Current() { return gCurrent; }
void Scene::SetCurrent(Scene* scene) { gCurrent = scene; }

// A snapshot of the pointers: objects created or destroyed afterwards don't change the returned
// list.
std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    for (auto& o : objects) out.push_back(o.get());
    return out;
}

Scene::BuildScope::BuildScope(Scene& s) : scene(s) { ++scene.buildDepth; }
// The depth drops to 0 before the flush, so a component that a creation hook adds to an active
// object is created at once in ComponentAdded.
Scene::BuildScope::~BuildScope() {
    if (--scene.buildDepth == 0) scene.FlushCreation();
}

// Objects are held by unique_ptr, so the returned reference stays good when the vector grows.
// Appending at the back gives the creation order the Find methods search in.
GameObject& Scene::CreateObject(std::string objectName, GameObject* parent) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& obj = *objects.back();
    if (parent != nullptr) obj.transform().SetParent(&parent->transform(), false);
    return obj;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Vec3 position, float rotationZ, GameObject* parent) {
    // The inner Instantiate opens a second scope, so the depth goes 1, 2, 1 and nothing is flushed
    // until this one closes. Without it the creation hooks would run before the position and
    // rotation are set.
    BuildScope scope(*this);
    GameObject& root = Instantiate(prefab, parent);
    root.transform().SetPosition(position);
    root.transform().SetRotationZ(rotationZ);
    return root;
}

GameObject& Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
    BuildScope scope(*this);
    GameObject& root = CreateObject(prefab.name, parent);
    // A template without a recipe still yields an empty object, since callers are promised a
    // reference.
    if (prefab.build) prefab.build(root);
    else Log::Error("template '" + prefab.name + "' has no recipe");
    return root;
}

GameObject& Scene::Instantiate(const GameObject& original, Vec3 position, float rotationZ, GameObject* parent) {
    BuildScope scope(*this);
    GameObject& copy = CloneTree(original, parent);
    copy.transform().SetPosition(position);
    copy.transform().SetRotationZ(rotationZ);
    return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    BuildScope scope(*this);
    GameObject& copy = CloneTree(original, parent);
    // CloneTree copies local values, which mean something else once there is no parent. An
    // original at local (1, 0) under a plain parent at (10, 0) would have its copy land at (1, 0)
    // and not at (11, 0).
    if (parent == nullptr) {
        // A copy at the top keeps the original's place in the world.
        copy.transform().SetPosition(original.transform().Position());
        copy.transform().SetRotationZ(original.transform().RotationZ());
        copy.transform().SetLocalScale(original.transform().LossyScale());
    }
    return copy;
}

// Copies settings, then components, then children depth first, so a copied parent comes before its
// children in creation order. Both Instantiate overloads that call it hold a build scope, so no
// creation hook sees a half-copied tree.
GameObject& Scene::CloneTree(const GameObject& original, GameObject* parent) {
    if (parent != nullptr && parent->transform().IsChildOf(original.transform())) {
        // A copy under the original or one of its parts: made at the top first, then moved there
        // with its local values, so the copy is not copied again as a part of the original.
        GameObject& copy = CloneTree(original, nullptr);
        copy.transform().SetParent(&parent->transform(), false);
        return copy;
    }
    GameObject& copy = CreateObject(original.Name(), parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    // The switch is written directly, without going through ActivationChanged, so the state
    // derived from it must be refreshed here by hand.
    copy.activeSelf = original.activeSelf;
    copy.RefreshActiveInHierarchy();
    GameObject::HierarchyChanged();
    const Transform& from = original.transform();
    copy.transform().SetLocalPosition(from.LocalPosition());
    copy.transform().SetLocalScale(from.LocalScale());
    copy.transform().SetLocalRotationZ(from.LocalRotationZ());
    for (auto& c : original.Components()) {
        std::unique_ptr<Component> cloned = c->Clone();
        if (!cloned) {
            // typeid on a reference to a polymorphic class gives the real kind. The warning's key
            // holds only that kind, so several objects with the same component share one key.
            const Component& kind = *c;
            Log::WarningOnce(std::string("noclone:") + typeid(kind).name(),
                             "a component of '" + original.Name() + "' can't be copied; the copy goes without it");
            continue;
        }
        copy.Attach(std::move(cloned), c->hooks);  // a copy is of the same kind
    }
    for (Transform* child : from.Children()) CloneTree(child->gameObject(), &copy);
    return copy;
}

// The attach hook runs right here, even inside a build scope or on an inactive object; only
// creation waits. The hooks mask must be set before this call, because it decides which per-frame
// lists the component joins.
void Scene::ComponentAdded(Component& c) {
    components.push_back(&c);
    if ((c.hooks & ComponentHooks::kUpdate) != 0) updaters.push_back(&c);
    if ((c.hooks & ComponentHooks::kLateUpdate) != 0) lateUpdaters.push_back(&c);
    CallHook(c, "attach", [&] { c.OnAttach(); });
    if (buildDepth == 0 && c.gameObject().ActiveInHierarchy()) Create(c);
    else pendingCreate.emplace_back(&c);
}

void Scene::Create(Component& c) {
    // Creation happens once at most, and a component already marked for destruction is never
    // created.
    if (c.created || c.destroyRequested) return;
    c.created = true;
    CallHook(c, "creation", [&] { c.OnCreate(); });
    // Looked at after the hook, because OnCreate may have switched the component or its object
    // off; OnEnable then waits until it is switched on again.
    if (c.enabled && c.gameObject().ActiveInHierarchy()) Enable(c);
}

// The enabledCalled flag pairs the hooks: OnEnable can't run twice without an OnDisable between.
// It is set before the hook, so a nested call from within OnEnable returns at once.
void Scene::Enable(Component& c) {
    if (c.enabledCalled) return;
    c.enabledCalled = true;
    CallHook(c, "enable", [&] { c.OnEnable(); });
    // Toggling before the first frame can queue a component twice; RunFirstFrames skips the second
    // entry by its started flag.
    if (!c.started) pendingStart.emplace_back(&c);
}

void Scene::Disable(Component& c) {
    if (!c.enabledCalled) return;
    c.enabledCalled = false;
    // Sequences stop before the hook runs, so they are already gone when OnDisable is called.
    StopSequencesOf(c);
    CallHook(c, "disable", [&] { c.OnDisable(); });
}

void Scene::FlushCreation() {
    // Creation hooks may add components; they are created in the same pass, in order.
    for (std::size_t i = 0; i < pendingCreate.size(); ++i) {
        Component* c = pendingCreate[i].Get();
        // A creation hook that instantiates something closes its own scope and so runs this method
        // again. The inner pass starts from the front, skips what is created, finishes the others
        // and empties the list, after which the outer loop ends too.
        if (c == nullptr || c->created) continue;
        if (!c->gameObject().ActiveInHierarchy()) continue;  // created when first activated
        Create(*c);
    }
    pendingCreate.clear();
}

void Scene::ActivationChanged(GameObject& object, bool nowActive) {
    // Walk the subtree: only objects whose own switch is on change with their parent.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // A child whose own switch is off was inactive before and stays so, with everything below
        // it. The object being switched is exempt, since its own switch is off when it is
        // deactivated.
        if (o != &object && !o->activeSelf) continue;
        // Hooks may add components to this object, which would upset a walk over its own list, so
        // the pointers are copied first.
        std::vector<Component*> list;
        for (auto& c : o->components) list.push_back(c.get());
        for (Component* c : list) {
            if (nowActive) {
                if (!c->created) {
                    if (buildDepth == 0) Create(*c);
                } else if (c->enabled) {
                    Enable(*c);
                }
            } else {
                Disable(*c);
            }
        }
        auto& children = o->transform().Children();
        // Pushed in reverse so that the first child is popped first and its subtree is finished
        // before the next one.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
}

void Scene::ComponentEnabledChanged(Component& c, bool nowEnabled) {
    // Before creation or on an inactive object the new setting has no immediate effect; Create and
    // ActivationChanged read it when their turn comes.
    if (!c.created || !c.gameObject().ActiveInHierarchy()) return;
    if (nowEnabled) Enable(c);
    else Disable(c);
}

bool Scene::Findable(const Component& c, bool includeInactive) {
    return includeInactive || c.gameObject().ActiveInHierarchy();
}

// When several active objects share the name, the one created first is returned; null when there
// is none.
GameObject* Scene::Find(std::string_view objectName) const {
    for (auto& o : objects) {
        if (o->Name() == objectName && o->ActiveInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (auto& o : objects) {
        if (o->CompareTag(tag) && o->ActiveInHierarchy()) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects) {
        if (o->CompareTag(tag) && o->ActiveInHierarchy()) out.push_back(o.get());
    }
    return out;
}

void Scene::Destroy(GameObject& object, float delay) {
    if (object.destroyRequested) return;
    // A delayed request doesn't mark the object, so it can still be destroyed sooner. With a delay
    // of 2 at game time 10 it falls due at 12; if there are several requests, the earliest wins.
    if (delay > 0) {
        timedDestroys.push_back({Handle<GameObject>(object), Time::GameTime() + delay});
        return;
    }
    object.destroyRequested = true;
    GameObject::HierarchyChanged();
    destroyQueue.emplace_back(object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyRequested) return;
    component.destroyRequested = true;
    GameObject::HierarchyChanged();
    componentDestroyQueue.emplace_back(&component);
}

void Scene::RunFirstFrames() {
    // First-frame hooks may create more components; they get theirs in the same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* c = pendingStart[i].Get();
        // A component switched off before its first frame is dropped from the list here, and its
        // next Enable queues it again.
        if (c == nullptr || c->started || !c->created || !c->IsActiveAndEnabled()) continue;
        c->started = true;
        CallHook(*c, "first frame", [&] { c->OnFirstFrame(); });
    }
    pendingStart.clear();
}

void Scene::RunUpdates() {
    // Components added by a hook wait for the next frame (they have had no first frame yet).
    std::size_t count = updaters.size();
    // Walked by index because a hook may append to the list and move its storage. Entries are
    // removed only in DestroyNow, so none vanishes during the pass.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updaters[i];
        // Checking enabledCalled keeps OnUpdate between OnEnable and OnDisable.
        if (c->started && c->enabledCalled && c->IsActiveAndEnabled()) CallHook(*c, "update", [&] { c->OnUpdate(); });
    }
}

void Scene::RunLateUpdates() {
    std::size_t count = lateUpdaters.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = lateUpdaters[i];
        if (c->started && c->enabledCalled && c->IsActiveAndEnabled()) {
            CallHook(*c, "after-frame", [&] { c->OnLateUpdate(); });
        }
    }
}

void Scene::RunDebugOverlay(DebugOverlay& overlay) {
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (c->started && c->IsActiveAndEnabled()) CallHook(*c, "debug overlay", [&] { c->OnDebugOverlay(overlay); });
    }
}

void Scene::SendAnimationEvent(GameObject& object, std::string_view eventName) {
    // Copied first, because a handler may add components to the same object.
    std::vector<Component*> list;
    for (auto& c : object.components) list.push_back(c.get());
    for (Component* c : list) {
        if (c->IsActiveAndEnabled()) CallHook(*c, "animation event", [&] { c->OnAnimationEvent(eventName); });
    }
}

void Scene::ApplyDestroys() {
    double now = Time::GameTime();
    // Due requests move to destroyQueue before the rounds begin, so they are carried out in this
    // same call.
    for (auto& t : timedDestroys) {
        GameObject* o = t.object.Get();
        if (o != nullptr && !o->destroyRequested && now + kDueEpsilon >= t.dueTime) Destroy(*o);
    }
    // Drops entries whose object is gone or already marked, including those queued just above and
    // any later requests for the same object.
    timedDestroys.erase(std::remove_if(timedDestroys.begin(), timedDestroys.end(),
                                       [&](const TimedDestroy& t) {
                                           GameObject* o = t.object.Get();
                                           return o == nullptr || o->destroyRequested;
                                       }),
                        timedDestroys.end());
    // Destruction hooks may destroy more; those go in the same frame, within reason.
    for (int round = 0; round < kMaxDestroyRounds && (!destroyQueue.empty() || !componentDestroyQueue.empty());
         ++round) {
        std::vector<GameObject*> doomed;
        for (auto& h : destroyQueue) {
            if (GameObject* o = h.Get()) doomed.push_back(o);
        }
        std::vector<Component*> doomedComponents;
        for (auto& h : componentDestroyQueue) {
            if (Component* c = h.Get()) doomedComponents.push_back(c);
        }
        // Emptied before the hooks run, so what they destroy lands in fresh queues and is taken up
        // by the next round.
        destroyQueue.clear();
        componentDestroyQueue.clear();
        DestroyNow(doomed, doomedComponents);
    }
}

// Each phase finishes for all the dying components before the next begins: disable, destroy,
// detach, and only then removal. A hook can therefore still reach any other component that dies
// with it.
void Scene::DestroyNow(std::vector<GameObject*>& doomedObjects, std::vector<Component*>& doomedComponents) {
    // Gather whole subtrees: a parent takes its children with it.
    std::vector<GameObject*> all;
    std::unordered_set<GameObject*> seen;
    std::vector<GameObject*> stack(doomedObjects.rbegin(), doomedObjects.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // An object queued both on its own and under a doomed parent is taken once.
        if (!seen.insert(o).second) continue;
        o->destroyRequested = true;
        all.push_back(o);
        auto& children = o->transform().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
    std::vector<Component*> dying;
    for (GameObject* o : all) {
        for (auto& c : o->components) dying.push_back(c.get());
    }
    for (Component* c : doomedComponents) {
        // A component whose object is dying is already in the list; adding it again would run its
        // hooks twice.
        if (seen.count(&c->gameObject()) == 0) dying.push_back(c);
    }
    if (dying.empty() && all.empty()) return;
    GameObject::HierarchyChanged();
    for (Component* c : dying) {
        c->destroyRequested = true;
        Disable(*c);
        // Disable returns early for a component that isn't enabled, and OnDisable may start a
        // sequence, so a second stop covers both.
        StopSequencesOf(*c);
    }
    for (Component* c : dying) {
        // OnDestroy answers OnCreate, so components never created skip it. OnDetach below runs for
        // all of them, as OnAttach did.
        if (c->created) CallHook(*c, "destroy", [&] { c->OnDestroy(); });
    }
    for (Component* c : dying) {
        CallHook(*c, "detach", [&] { c->OnDetach(); });
        ObjectRegistry::Release(c->id);
    }
    std::unordered_set<Component*> dyingSet(dying.begin(), dying.end());
    // Must come before the memory is freed, because these lists hold raw pointers. remove_if keeps
    // the survivors in creation order.
    for (std::vector<Component*>* list : {&components, &updaters, &lateUpdaters}) {
        list->erase(std::remove_if(list->begin(), list->end(), [&](Component* c) { return dyingSet.count(c) != 0; }),
                    list->end());
    }
    // Components destroyed on their own leave their object.
    for (Component* c : doomedComponents) {
        if (seen.count(&c->gameObject()) != 0) continue;
        auto& list = c->gameObject().components;
        // Erasing the owning pointer frees the component, so it may be listed only once; Destroy
        // ensures that by ignoring a component already marked.
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
    }
    for (GameObject* o : all) {
        ObjectRegistry::Release(o->id);
        // A parent that lives on must not keep a pointer to a freed child.
        o->transform().DetachFromParent();
        for (Transform* child : o->transform().children) {
            child->parent = nullptr;
            child->gameObject().RefreshActiveInHierarchy();  // one moved here by a destruction hook lives on
        }
        o->transform().children.clear();
        o->RefreshActiveInHierarchy();
    }
    // Frees the objects and the components they still own, so nothing below may touch the gathered
    // pointers.
    objects.erase(std::remove_if(objects.begin(), objects.end(), [&](auto& p) { return seen.count(p.get()) != 0; }),
                  objects.end());
}

}  // namespace engine
