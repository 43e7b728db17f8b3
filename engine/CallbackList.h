#pragma once
// A broadcast list of calls without arguments (the day's defeat and victory, a bard's song).
// Invoking calls a snapshot: calls added meanwhile wait for the next invoke, calls removed
// meanwhile are skipped, and calls whose owner is gone are skipped and dropped.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ObjectId.h"

namespace engine {

class Component;

class CallbackList {
public:
    using Key = std::uint64_t;

    Key Add(std::function<void()> call);
    Key Add(const Component& owner, std::function<void()> call);
    void Remove(Key key);
    void RemoveAll(const Component& owner);
    void Invoke();
    void Clear();
    bool Empty() const { return LiveCount() == 0; }
    std::size_t LiveCount() const;

private:
    struct Entry {
        Key key;
        ObjectId owner;  // none: the call lives until removed
        bool hasOwner;
        std::function<void()> call;
    };
    bool Live(const Entry& e) const;
    std::vector<Entry> entries;
    Key nextKey = 1;
};

}  // namespace engine
