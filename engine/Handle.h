#pragma once
// A weak reference to a game object or component. It reads as none once its target is destroyed
// (at the end of the frame of the destroy) or its scene is replaced, so nothing dangles.
#include <cstddef>
#include <type_traits>

#include "engine/ObjectId.h"
#include "engine/ObjectRegistry.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: "none" converts implicitly
    Handle(T* target) { Reset(target); }  // NOLINT: a pointer converts to its handle
    Handle(T& target) { Reset(&target); }  // NOLINT: so does a reference
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) {  // NOLINT: derived handles convert to base handles
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        ptr = target;
        id = target != nullptr ? target->InstanceId() : ObjectId{};
    }

    T* Get() const { return ObjectRegistry::IsAlive(id) ? ptr : nullptr; }
    bool Alive() const { return ObjectRegistry::IsAlive(id); }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    ObjectId Id() const { return id; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr = nullptr;
    ObjectId id;
};

}  // namespace engine
