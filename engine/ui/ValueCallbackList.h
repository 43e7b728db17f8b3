#pragma once
// A broadcast list of calls that take the new value (a slider's value, a toggle's state, a
// drop-down's choice). It is a CallbackList underneath, so calls added or removed during a
// broadcast and calls whose owner is gone behave the same way; the value of the broadcast in
// progress is handed to each call, nested broadcasts included.
#include <functional>
#include <utility>
#include <vector>

#include "engine/CallbackList.h"

namespace engine {

template <class T>
class ValueCallbackList {
public:
    using Key = CallbackList::Key;

    Key Add(std::function<void(T)> call) { return calls.Add(Wrap(std::move(call))); }
    Key Add(const Component& owner, std::function<void(T)> call) { return calls.Add(owner, Wrap(std::move(call))); }
    void Remove(Key key) { calls.Remove(key); }
    void RemoveAll(const Component& owner) { calls.RemoveAll(owner); }
    void Clear() { calls.Clear(); }
    bool Empty() const { return calls.Empty(); }

    void Invoke(T value) {
        Values().push_back(value);
        calls.Invoke();
        Values().pop_back();
    }

private:
    // The values of the broadcasts in progress, innermost last.
    static std::vector<T>& Values() {
        static std::vector<T> values;
        return values;
    }
    static std::function<void()> Wrap(std::function<void(T)> call) {
        return [call = std::move(call)] { call(Values().back()); };
    }

    CallbackList calls;
};

}  // namespace engine
