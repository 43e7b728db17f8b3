/*
 * Stores functions to call together, in the order they were added, each under its own key and
 * optionally tied to a component. A callback whose owner has died is skipped by Invoke and
 * LiveCount, and is erased at the end of the next Invoke.
 */
#include "engine/CallbackList.h"

#include <algorithm>
#include <utility>

#include "engine/Component.h"
#include "engine/ObjectRegistry.h"

namespace engine {

CallbackList::Key CallbackList::Add(std::function<void()> call) {
    Key key = nextKey++;
    entries.push_back({key, {}, false, std::move(call)});
    return key;
}

CallbackList::Key CallbackList::Add(const Component& owner, std::function<void()> call) {
    Key key = nextKey++;
    // Keeps the owner's id, not a pointer, so Live can ask about an owner that no longer exists.
    entries.push_back({key, owner.InstanceId(), true, std::move(call)});
    return key;
}

void CallbackList::Remove(Key key) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; }),
                  entries.end());
}

void CallbackList::RemoveAll(const Component& owner) {
    ObjectId id = owner.InstanceId();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.hasOwner && e.owner == id; }),
                  entries.end());
}

bool CallbackList::Live(const Entry& e) const { return !e.hasOwner || ObjectRegistry::IsAlive(e.owner); }

void CallbackList::Invoke() {
    // Works from a copy of the keys because a call may add or remove entries and so invalidate
    // iterators. If callbacks 1, 2 and 3 are listed and 1 removes 2 and adds 4, this round skips
    // 2, still runs 3 and leaves 4 for the next.
    std::vector<Key> snapshot;
    snapshot.reserve(entries.size());
    for (auto& e : entries) snapshot.push_back(e.key);
    for (Key key : snapshot) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
        if (it == entries.end() || !Live(*it)) continue;
        auto call = it->call;  // the call may remove itself
        if (call) call();
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return !Live(e); }),
                  entries.end());
}

void CallbackList::Clear() { entries.clear(); }

std::size_t CallbackList::LiveCount() const {
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) { return Live(e); }));
}

}  // namespace engine
