#pragma once
// Calls a component hook so that a failing one is logged instead of ending the game (where the
// build has exceptions; the web build has none and nothing in the game throws).
#include <exception>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Log.h"

namespace engine {

template <class F>
void CallHook(Component& component, const char* hook, F&& call) {
#if defined(__cpp_exceptions)
    try {
        std::forward<F>(call)();
    } catch (const std::exception& e) {
        Log::Exception(std::string(hook) + " of " + component.Name() + " failed: " + e.what());
    } catch (...) {
        Log::Exception(std::string(hook) + " of " + component.Name() + " failed");
    }
#else
    (void)component;
    (void)hook;
    std::forward<F>(call)();
#endif
}

}  // namespace engine
