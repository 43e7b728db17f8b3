/*
 * Keeps the preferences in a map in memory that the getters and setters work on directly. The
 * storage behind it is touched only by SetStorage, which loads the map, and by Flush, which saves
 * it whole. Setters check keys before writing; getters just look them up. SetStorage has to come
 * before the values are used, since it replaces the map and drops changes not yet flushed.
 */
#include "engine/Prefs.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/MemoryPrefsStorage.h"

namespace engine {

namespace {
// The storage is never null: it starts as a memory one and SetStorage puts another in place of
// null, so Flush and Storage dereference it unchecked.
struct PrefsState {
    std::unique_ptr<PrefsStorage> storage = std::make_unique<MemoryPrefsStorage>();
    PrefsStorage::Values values;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

bool AcceptKey(std::string_view key) {
    if (Prefs::IsValidKey(key)) return true;
    Log::Warning("preference key " + Prefs::Quoted(key) + " refused: keys are 1 to " +
                 std::to_string(Prefs::kMaxKeyLength) + " letters, digits, '_', '.' or '-'");
    return false;
}

// The stored type must match exactly, with no conversion: after SetInt("volume", 3),
// GetFloat("volume", 0.5f) returns 0.5.
template <typename T>
T Get(std::string_view key, T defaultValue) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

// A key string is built only for a new key. Overwriting may change the type an existing key holds.
template <typename T>
void Set(std::string_view key, T value) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}
}  // namespace

bool Prefs::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength) return false;
    for (char c : key) {
        if (!IsKeyChar(c)) return false;
    }
    return true;
}

std::string Prefs::Quoted(std::string_view text) {
    constexpr std::size_t kShownLength = 64;
    static const char kHex[] = "0123456789abcdef";
    std::string shown = "\"";
    for (char c : text.substr(0, kShownLength)) {
        // Unsigned, so that the high half of a byte past ASCII is a valid index into kHex. A
        // newline, 0x0a, becomes \x0a.
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '"' && c != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[u >> 4];
            shown += kHex[u & 15];
        }
    }
    shown += text.size() > kShownLength ? "\"..." : "\"";
    return shown;
}

bool Prefs::HasKey(std::string_view key) { return State().values.find(key) != State().values.end(); }

int Prefs::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }

float Prefs::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }

bool Prefs::SetInt(std::string_view key, int value) {
    if (!AcceptKey(key)) return false;
    Set(key, value);
    return true;
}

bool Prefs::SetFloat(std::string_view key, float value) {
    if (!AcceptKey(key)) return false;
    // Refused before Set, so the key keeps its earlier value.
    if (!std::isfinite(value)) {
        Log::Warning("preference " + Quoted(key) + " refused: " + (std::isnan(value) ? "NaN" : "an infinity") +
                     " is not a value that can be kept");
        return false;
    }
    Set(key, value);
    return true;
}

void Prefs::DeleteKey(std::string_view key) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

// On failure the values stay in memory, so a later call can try again.
bool Prefs::Flush() {
    auto& state = State();
    return state.storage->Save(state.values).ok;
}

PrefsStorage::LoadResult Prefs::SetStorage(std::unique_ptr<PrefsStorage> storage) {
    auto& state = State();
    state.storage = storage ? std::move(storage) : std::make_unique<MemoryPrefsStorage>();
    // Loading into an empty map keeps the old storage's values from mixing with the new one's. The
    // map is replaced whatever the result says.
    PrefsStorage::Values loaded;
    PrefsStorage::LoadResult result = state.storage->Load(loaded);
    state.values = std::move(loaded);
    return result;
}

// The reference is good only until the next SetStorage, which destroys the object.
PrefsStorage& Prefs::Storage() { return *State().storage; }

}  // namespace engine
