#pragma once
// Preferences that last only as long as the program: the store of tests and headless runs.
#include "engine/PrefsStorage.h"

namespace engine {

class MemoryPrefsStorage : public PrefsStorage {
public:
    MemoryPrefsStorage() = default;
    explicit MemoryPrefsStorage(Values initial);

    LoadResult Load(Values& out) override;
    SaveResult Save(const Values& values) override;

    // What the last save left (or what the storage was made with).
    const Values& Stored() const;

private:
    Values stored;
};

}  // namespace engine
