#pragma once
// Where the player's preferences live between runs (a file, the browser's storage, or memory).
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

class PrefsStorage {
public:
    // A stored value keeps its type: an int read as a float gives the default, and the other way round.
    using Value = std::variant<int, float>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class LoadStatus {
        Loaded,     // the stored values (the message may carry a warning, such as a hand-edited file)
        Fresh,      // nothing stored yet: no values
        Recovered,  // the stored values were unusable or missing; the previous generation was loaded
        Defaults,   // the stored values were unusable and no previous generation was good: no values
    };
    struct LoadResult {
        LoadStatus status = LoadStatus::Fresh;
        std::string message;  // what was wrong and what was done about it; empty when all was well
    };
    struct SaveResult {
        bool ok = true;
        std::string message;  // why the values were not saved; empty on success
    };

    PrefsStorage() = default;
    PrefsStorage(const PrefsStorage&) = delete;
    PrefsStorage& operator=(const PrefsStorage&) = delete;
    virtual ~PrefsStorage() = default;

    // Replaces `out` with the stored values. Never fails hard: a bad store is reported (and logged by
    // the storage) and the best values that remain are given.
    virtual LoadResult Load(Values& out) = 0;
    // Writes all of `values`, replacing what was stored. A failure is logged by the storage.
    virtual SaveResult Save(const Values& values) = 0;
};

}  // namespace engine
