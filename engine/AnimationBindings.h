#pragma once
// The component properties animation clips can drive. A component's author registers a setter for
// each property by name (SpriteRenderer "color.a", "sprite", "enabled"); a clip curve naming that
// component and property calls it on the component found on the curve's target object.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Component;

class AnimationBindings {
public:
    // A number property (bools take 0 or 1) or a text one (a sprite key).
    enum class Kind { Number, Text };
    struct Binding {
        std::string component;
        std::string property;
        Kind kind = Kind::Number;
        std::function<Component*(GameObject&)> find;
        std::function<void(Component&, float)> setNumber;
        std::function<void(Component&, std::string_view)> setText;
    };

    // Registering the same component and property again replaces its setter.
    template <class T>
    static void Register(std::string component, std::string property, std::function<void(T&, float)> setter) {
        Binding b{std::move(component), std::move(property), Kind::Number, &FindOn<T>, nullptr, nullptr};
        b.setNumber = [setter = std::move(setter)](Component& c, float v) { setter(static_cast<T&>(c), v); };
        Add(std::move(b));
    }
    template <class T>
    static void RegisterText(std::string component, std::string property,
                             std::function<void(T&, std::string_view)> setter) {
        Binding b{std::move(component), std::move(property), Kind::Text, &FindOn<T>, nullptr, nullptr};
        b.setText = [setter = std::move(setter)](Component& c, std::string_view v) { setter(static_cast<T&>(c), v); };
        Add(std::move(b));
    }

    // The registered binding, or null. Bindings stay at the same address for the program's life.
    static const Binding* Find(std::string_view component, std::string_view property);
    // "Component.property" for every registered binding, sorted.
    static std::vector<std::string> Names();

private:
    template <class T>
    static Component* FindOn(GameObject& object) {
        return object.GetComponent<T>();
    }
    static void Add(Binding binding);
};

}  // namespace engine
