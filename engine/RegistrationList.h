#pragma once
// The engine components of one kind that are attached right now (renderers, particle systems), in
// the order they were attached. Removal leaves a gap that the next full walk closes, so entries can
// come and go while the list is being walked by index.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// An entry's place in its list. A copy of an entry (a copied component) starts with no place.
struct RegistrationSlot {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t index = kNone;

    RegistrationSlot() = default;
    RegistrationSlot(const RegistrationSlot&) {}
    RegistrationSlot& operator=(const RegistrationSlot&) { return *this; }
};

template <class T>
class RegistrationList {
public:
    // Each entry keeps its own slot, given here and updated when gaps close. Adding an entry that
    // is already in the list moves it to the end.
    void Add(T* item, RegistrationSlot& slot) {
        Remove(item, slot);
        slot.index = items.size();
        items.push_back(item);
        slots.push_back(&slot);
    }
    void Remove(T* item, RegistrationSlot& slot) {
        if (slot.index < items.size() && items[slot.index] == item) {
            items[slot.index] = nullptr;
            slots[slot.index] = nullptr;
            ++gaps;
        }
        slot.index = RegistrationSlot::kNone;
    }
    // Closes the gaps: afterwards every entry is live and in attach order.
    const std::vector<T*>& Compact() {
        if (gaps == 0) return items;
        std::size_t out = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == nullptr) continue;
            items[out] = items[i];
            slots[out] = slots[i];
            slots[out]->index = out;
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
    std::vector<RegistrationSlot*> slots;
    std::size_t gaps = 0;
};

}  // namespace engine
