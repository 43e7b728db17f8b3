/*
 * Keeps preference texts as items in the browser's localStorage. The JavaScript functions answer
 * with numbers, where -1 means no such item and -2 that the storage threw. The class methods turn
 * those into a TextRead or into an error string that is empty on success.
 */
#include "engine/WebPrefsStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <vector>

// clang-format off
// Every call answers -2 when localStorage throws: storage turned off, a sandboxed page, or full.
EM_JS(int, KivalorStorageLength, (const char* key), {
    try {
        var text = globalThis.localStorage.getItem(UTF8ToString(key));
        // Counts UTF-8 bytes without the closing NUL, not JavaScript's UTF-16 units: "é" counts as
        // 2.
        return text === null ? -1 : lengthBytesUTF8(text);
    } catch (e) {
        return -2;
    }
});

EM_JS(int, KivalorStorageRead, (const char* key, char* buffer, int size), {
    try {
        var text = globalThis.localStorage.getItem(UTF8ToString(key));
        if (text === null) return -1;
        // Writes at most size bytes, the closing NUL included, so the caller must pass the length
        // plus one.
        stringToUTF8(text, buffer, size);
        return 0;
    } catch (e) {
        return -2;
    }
});

EM_JS(int, KivalorStorageWrite, (const char* key, const char* text), {
    try {
        globalThis.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 0;
    } catch (e) {
        return -2;
    }
});

// Copies one item to another name in JavaScript, so its text arrives exactly as it was (even with
// bytes C strings cannot hold), then removes the original unless asked to keep it.
EM_JS(int, KivalorStorageCopy, (const char* from, const char* to, int keepOriginal), {
    try {
        var storage = globalThis.localStorage;
        var source = UTF8ToString(from);
        var text = storage.getItem(source);
        if (text === null) return -1;
        storage.setItem(UTF8ToString(to), text);
        // Reached only once setItem has succeeded; if that throws because storage is full, the
        // original stays.
        if (!keepOriginal) storage.removeItem(source);
        return 0;
    } catch (e) {
        return -2;
    }
});
// clang-format on

namespace engine {

namespace {
const char* kUnavailable = "the browser's storage is unavailable or full (turned off, or a private window?)";

std::string CopyOutcome(int result, const std::string& from) {
    if (result == -1) return from + " is gone";
    return result == 0 ? std::string() : kUnavailable;
}
}  // namespace

WebPrefsStorage::WebPrefsStorage(const std::string& key) : FilePrefsStorage(key) {}

FilePrefsStorage::TextRead WebPrefsStorage::ReadText(const std::string& name) {
    int length = KivalorStorageLength(name.c_str());
    // Tested before the general negative case, because a missing item is not a storage failure.
    if (length == -1) return {};
    if (length < 0) return {TextRead::State::Unreadable, {}, kUnavailable};
    if (static_cast<std::size_t>(length) > kMaxTextSize) {
        return {TextRead::State::Unreadable, {}, std::to_string(length) + " bytes is far too large"};
    }
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    int result = KivalorStorageRead(name.c_str(), buffer.data(), static_cast<int>(buffer.size()));
    // The item can vanish between the two calls, for example when another tab removes it.
    if (result == -1) return {};
    if (result < 0) return {TextRead::State::Unreadable, {}, kUnavailable};
    // Passing the length keeps any NUL inside the text, where a plain C string would end early.
    return {TextRead::State::Read, std::string(buffer.data(), static_cast<std::size_t>(length)), {}};
}

// A storage failure (-2) also counts as existing, so MoveAside then refuses instead of trying to
// write.
bool WebPrefsStorage::Exists(const std::string& name) { return KivalorStorageLength(name.c_str()) != -1; }

std::string WebPrefsStorage::MoveAside(const std::string& from, const std::string& to) {
    // The copy would silently overwrite an item already under the target name.
    if (Exists(to)) return to + " already exists";
    return CopyOutcome(KivalorStorageCopy(from.c_str(), to.c_str(), 0), from);
}

std::string WebPrefsStorage::KeepAsPrevious(const std::string& current, const std::string& previous) {
    // Here an older item under the previous name is meant to be overwritten, so there is no Exists
    // check.
    return CopyOutcome(KivalorStorageCopy(current.c_str(), previous.c_str(), 1), current);
}

std::string WebPrefsStorage::Replace(const std::string& name, const std::string& text) {
    return KivalorStorageWrite(name.c_str(), text.c_str()) == 0 ? std::string() : kUnavailable;
}

}  // namespace engine
#endif
