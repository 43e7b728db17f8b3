#pragma once
// Makes an object and everything drawn below it sort as one thing: a soldier's dozen body parts
// stay together in front of or behind another soldier, by the group's own layer and order, while
// the parts keep their own orders among themselves. Groups may nest.
#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/RegistrationList.h"

namespace engine {

class SortingGroup : public Copyable<SortingGroup> {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    SortingGroup() = default;
    SortingGroup(const SortingGroup&) = default;
    SortingGroup& operator=(const SortingGroup&) = delete;
    ~SortingGroup() override;

    // How many groups are attached to objects now: the render system skips grouping when none are.
    static std::size_t Count();
    // Every attached group, in attach order.
    static const std::vector<SortingGroup*>& All();

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    RegistrationSlot slot;
};

}  // namespace engine
