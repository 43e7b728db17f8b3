/*
 * Keeps one whole set of values in memory: a save replaces it, a load copies it out, and an empty
 * set is reported as Fresh even after a save.
 */
#include "engine/MemoryPrefsStorage.h"

#include <utility>

namespace engine {

MemoryPrefsStorage::MemoryPrefsStorage(Values initial) : stored(std::move(initial)) {}

PrefsStorage::LoadResult MemoryPrefsStorage::Load(Values& out) {
    out = stored;
    return {stored.empty() ? LoadStatus::Fresh : LoadStatus::Loaded, {}};
}

PrefsStorage::SaveResult MemoryPrefsStorage::Save(const Values& values) {
    stored = values;
    return {};
}

const PrefsStorage::Values& MemoryPrefsStorage::Stored() const { return stored; }

}  // namespace engine
