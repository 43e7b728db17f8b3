/*
 * Keeps one program-wide list of property setters, looked up by exact component and property name.
 */
#include "engine/AnimationBindings.h"

#include <algorithm>
#include <deque>

namespace engine {

namespace {

// A deque keeps every binding where it is as others are added: animators hold pointers to them.
std::deque<AnimationBindings::Binding>& Registry() {
    // Built on first use, so a registration made while other files' statics are being set up still
    // finds it ready.
    static std::deque<AnimationBindings::Binding> registry;
    return registry;
}

AnimationBindings::Binding* Lookup(std::string_view component, std::string_view property) {
    for (AnimationBindings::Binding& b : Registry()) {
        if (b.component == component && b.property == property) return &b;
    }
    return nullptr;
}

}  // namespace

void AnimationBindings::Add(Binding binding) {
    // Overwriting in place keeps the address, so a pointer handed out earlier by Find reaches the
    // new setter.
    if (Binding* existing = Lookup(binding.component, binding.property)) {
        *existing = std::move(binding);
        return;
    }
    Registry().push_back(std::move(binding));
}

const AnimationBindings::Binding* AnimationBindings::Find(std::string_view component, std::string_view property) {
    return Lookup(component, property);
}

std::vector<std::string> AnimationBindings::Names() {
    std::vector<std::string> names;
    for (const Binding& b : Registry()) names.push_back(b.component + "." + b.property);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
