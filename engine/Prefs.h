#pragma once
// The player's saved progress and options: named ints and floats the game reads and writes by key.
//
// Values live in memory; Flush writes them all through the installed storage. Main thread only.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/PrefsStorage.h"

namespace engine {

class Prefs {
public:
    // Keys are 1 to kMaxKeyLength letters, digits, '_', '.' or '-': they are written into the
    // preferences file as they stand, so nothing else is let in.
    static constexpr std::size_t kMaxKeyLength = 128;

    static bool HasKey(std::string_view key);
    // The value of an int key; the default when the key is missing or holds a float.
    static int GetInt(std::string_view key, int defaultValue = 0);
    // The value of a float key; the default when the key is missing or holds an int.
    static float GetFloat(std::string_view key, float defaultValue = 0);
    // Setting replaces the key's value and type in memory only; Flush writes. A bad key (or a NaN or
    // infinite float) is refused with a logged warning and false.
    static bool SetInt(std::string_view key, int value);
    static bool SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    // Writes every value through the storage. False (and the storage's logged message) when the
    // values could not be written; they stay in memory and the next flush tries again.
    static bool Flush();

    // Installs a storage and replaces the values in memory with what it loads; unflushed values are
    // dropped. A null storage installs a MemoryPrefsStorage, which is also what the engine starts with.
    static PrefsStorage::LoadResult SetStorage(std::unique_ptr<PrefsStorage> storage);
    static PrefsStorage& Storage();

    static bool IsValidKey(std::string_view key);
    // A key or stored text as messages show it: in quotes, cut short, with every byte that is not
    // plain printable ASCII (and quotes and backslashes) written as \xNN, so a bad file cannot
    // smuggle control sequences into the log.
    static std::string Quoted(std::string_view text);
};

}  // namespace engine
