#include "engine/SortingGroup.h"

namespace engine {

namespace {
std::size_t gCount = 0;
}  // namespace

SortingGroup::SortingGroup(const SortingGroup& other)
    : Copyable<SortingGroup>(other), sortingLayer(other.sortingLayer), sortingOrder(other.sortingOrder) {}

SortingGroup::~SortingGroup() { OnDetach(); }

std::size_t SortingGroup::Count() { return gCount; }

void SortingGroup::OnAttach() {
    if (!counted) ++gCount;
    counted = true;
}

void SortingGroup::OnDetach() {
    if (counted) --gCount;
    counted = false;
}

}  // namespace engine
