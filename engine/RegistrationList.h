#pragma once
// The engine components of one kind that are attached right now (renderers, particle systems), in
// the order they were attached. Removal leaves a gap that the next full walk closes, so entries can
// come and go while the list is being walked by index.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class RegistrationList {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Each entry keeps its own slot number, given here and updated when gaps close.
    void Add(T* item, std::size_t& slot) {
        slot = items.size();
        items.push_back(item);
        slots.push_back(&slot);
    }
    void Remove(T* item, std::size_t& slot) {
        if (slot < items.size() && items[slot] == item) {
            items[slot] = nullptr;
            slots[slot] = nullptr;
            ++gaps;
        }
        slot = kNone;
    }
    // Closes the gaps: afterwards every entry is live and in attach order.
    const std::vector<T*>& Compact() {
        if (gaps == 0) return items;
        std::size_t out = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == nullptr) continue;
            items[out] = items[i];
            slots[out] = slots[i];
            *slots[out] = out;
            ++out;
        }
        items.resize(out);
        slots.resize(out);
        gaps = 0;
        return items;
    }
    // For walking by index while entries may be added (at the end) or removed (left as null).
    std::size_t Size() const { return items.size(); }
    T* At(std::size_t i) const { return items[i]; }

private:
    std::vector<T*> items;
    std::vector<std::size_t*> slots;
    std::size_t gaps = 0;
};

}  // namespace engine
