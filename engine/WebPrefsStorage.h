#pragma once
// The browser game's preferences: the desktop file's text and generations, kept in localStorage.
//
// The items are "kivalor.prefs", "kivalor.prefs.prev" and "kivalor.prefs.corrupt-N" (another key
// keeps another set of preferences beside the player's under the same rules).
#ifdef __EMSCRIPTEN__
#include <string>

#include "engine/FilePrefsStorage.h"

namespace engine {

class WebPrefsStorage : public FilePrefsStorage {
public:
    static constexpr const char* kStorageKey = "kivalor.prefs";

    explicit WebPrefsStorage(const std::string& key = kStorageKey);

protected:
    TextRead ReadText(const std::string& name) override;
    bool Exists(const std::string& name) override;
    std::string MoveAside(const std::string& from, const std::string& to) override;
    std::string KeepAsPrevious(const std::string& current, const std::string& previous) override;
    // One localStorage write: the browser replaces an item all at once.
    std::string Replace(const std::string& name, const std::string& text) override;
};

}  // namespace engine
#endif
