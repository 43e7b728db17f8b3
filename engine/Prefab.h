#pragma once
// A template: a named recipe that builds an object tree. Copies of it are made with
// Scene::Instantiate; the recipe sets every value a designer would set on the object.
#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    Prefab() = default;
    Prefab(std::string n, std::function<void(GameObject&)> b) : name(std::move(n)), build(std::move(b)) {}
    bool Valid() const { return static_cast<bool>(build); }
};

}  // namespace engine
