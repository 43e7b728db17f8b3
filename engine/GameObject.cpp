/*
 * Keeps an object's identity, its components and its cached active flag in step with the scene.
 * Switches and new components raise the shared hierarchy version before the scene is told, so a
 * kept walk can see that it is stale. Find, FindWithTag and Destroy only forward to a scene.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/ObjectRegistry.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& s, std::string n) : scene(&s), name(std::move(n)), ownTransform(*this) {
    id = ObjectRegistry::Acquire(this);
}

GameObject::~GameObject() {
    // The id goes first, so handles to this object stop resolving before its components are torn
    // down.
    ObjectRegistry::Release(id);
    components.clear();
}

bool GameObject::WalkActiveInHierarchy() const {
    for (const Transform* t = &ownTransform; t != nullptr; t = t->Parent()) {
        if (!t->gameObject().activeSelf) return false;
    }
    return true;
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = ownTransform.Parent();
    // Reads the parent's cached flag, so a parent must be updated before its children; the
    // recursion below keeps that order.
    bool now = activeSelf && (parent == nullptr || parent->gameObject().activeInHierarchy);
    if (now == activeInHierarchy) return;  // everything below already agrees with this object
    activeInHierarchy = now;
    for (Transform* child : ownTransform.Children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    HierarchyChanged();
    bool before = activeInHierarchy;
    activeSelf = value;
    RefreshActiveInHierarchy();
    // Under an inactive parent the switch changes but the effective state doesn't, so the scene
    // hears nothing.
    if (before != activeInHierarchy) scene->ActivationChanged(*this, activeInHierarchy);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component& c = *component;
    c.owner = this;
    c.hooks = hooks;
    HierarchyChanged();
    c.id = ObjectRegistry::Acquire(&c);
    components.push_back(std::move(component));
    // Owner, hooks and id must be set by now, because the scene receives the component here.
    scene->ComponentAdded(c);
}

GameObject* GameObject::Find(std::string_view n) {
    Scene* s = Scene::Current();
    return s != nullptr ? s->Find(n) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    Scene* s = Scene::Current();
    return s != nullptr ? s->FindWithTag(t) : nullptr;
}

void GameObject::Destroy(GameObject& object, float delay) { object.GetScene().Destroy(object, delay); }

void GameObject::Destroy(Component& component) { component.gameObject().GetScene().Destroy(component); }

}  // namespace engine
