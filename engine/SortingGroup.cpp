/*
 * Keeps one shared list of the attached sorting groups: attaching adds a group, detaching or
 * destruction removes it, and both readers compact the list first.
 */
#include "engine/SortingGroup.h"


namespace engine {

namespace {
RegistrationList<SortingGroup>& List() {
    // Built at the first call, so static start-up order doesn't matter.
    static RegistrationList<SortingGroup> list;
    return list;
}
}  // namespace

SortingGroup::~SortingGroup() { List().Remove(this, slot); }

std::size_t SortingGroup::Count() { return List().Compact().size(); }

const std::vector<SortingGroup*>& SortingGroup::All() { return List().Compact(); }

void SortingGroup::OnAttach() { List().Add(this, slot); }

void SortingGroup::OnDetach() { List().Remove(this, slot); }

}  // namespace engine
