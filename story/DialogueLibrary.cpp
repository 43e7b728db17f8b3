/*
 * Keeps one map of conversations for the whole program, filled on the first lookup. Load empties
 * it, reads the folder's .toml files and hands each text to LoadText, which checks every table and
 * adds those without problems. Problems are gathered as strings for the caller; the lazy load in
 * EnsureLoaded logs them itself.
 */
#include "story/DialogueLibrary.h"

#include <toml++/toml.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/DataFiles.h"
#include "engine/DataTable.h"
#include "engine/Log.h"

namespace kivalor {

namespace {
struct Library {
    bool loaded = false;
    // The transparent comparator lets Find search with a string_view without building a string.
    std::map<std::string, DialogueObject, std::less<>> records;
};

Library& Shared() {
    static Library library;
    return library;
}

std::string Where(const std::string& file, const toml::node& node) {
    int line = static_cast<int>(node.source().begin.line);
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

// A list of sentences; false (with the problems noted) when it is missing or holds anything else.
bool ReadSentences(const toml::table& record, std::string_view key, const std::string& what, const std::string& file,
                   std::vector<std::string>& out, std::vector<std::string>& errors) {
    const toml::node* node = record.get(key);
    if (node == nullptr) {
        errors.push_back(Where(file, record) + ": " + what + " has no '" + std::string(key) + "'");
        return false;
    }
    const toml::array* list = node->as_array();
    if (list == nullptr) {
        errors.push_back(Where(file, *node) + ": '" + std::string(key) + "' of " + what +
                         " must be a list of sentences in double quotes");
        return false;
    }
    // Reading goes on past a bad item so one load reports them all. The list may then be partly
    // filled, and the caller drops it. An empty list is accepted.
    bool ok = true;
    for (const toml::node& item : *list) {
        if (const auto* text = item.as_string()) {
            out.push_back(text->get());
        } else {
            errors.push_back(Where(file, item) + ": every sentence of '" + std::string(key) + "' in " + what +
                             " must be a text in double quotes");
            ok = false;
        }
    }
    return ok;
}

void EnsureLoaded() {
    if (Shared().loaded) return;
    for (const std::string& problem : DialogueLibrary::Load(DialogueLibrary::DefaultFolder())) {
        engine::Log::Error(problem);
    }
}
}  // namespace

// The pointer leads into the map: it survives additions by LoadText but not Load or Clear.
const DialogueObject* DialogueLibrary::Find(std::string_view id) {
    EnsureLoaded();
    auto& records = Shared().records;
    auto it = records.find(id);
    return it != records.end() ? &it->second : nullptr;
}

DialogueObject DialogueLibrary::Get(std::string_view id) {
    if (const DialogueObject* found = Find(id)) return *found;
    engine::Log::WarningOnce("dialogue:" + std::string(id),
                             "dialogue: no conversation '" + std::string(id) + "' in " + DefaultFolder());
    DialogueObject empty;
    // The empty conversation keeps the id asked for, so a trace of it still names what was wanted.
    empty.id = std::string(id);
    return empty;
}

std::vector<std::string> DialogueLibrary::Ids() {
    EnsureLoaded();
    std::vector<std::string> ids;
    for (const auto& [id, record] : Shared().records) ids.push_back(id);
    return ids;
}

std::vector<std::string> DialogueLibrary::Load(const std::string& folder) {
    Clear();
    // Set before the folder is checked: a missing folder counts as loaded, or every lookup would
    // try again and log the same error.
    Shared().loaded = true;
    std::vector<std::string> errors;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        errors.push_back(folder + ": the dialogue folder is missing");
        return errors;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".toml") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the problems the same order on every run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            errors.push_back(path.string() + ": could not be read");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<std::string> more = LoadText(text.str(), path.string(), path.stem().string());
        errors.insert(errors.end(), more.begin(), more.end());
    }
    return errors;
}

std::vector<std::string> DialogueLibrary::LoadText(std::string_view text, const std::string& fileName,
                                                   const std::string& prefix) {
    // Without this, text added to an empty library would be wiped by the next lookup, whose lazy
    // Load starts with Clear.
    Shared().loaded = true;
    std::vector<std::string> errors;
    std::optional<toml::table> parsed = engine::DataTable::Parse(text, fileName, errors);
    if (!parsed) return errors;
    for (auto&& [key, value] : *parsed) {
        // With prefix "success", the table [day1] gets the id "success.day1".
        std::string id = prefix + "." + std::string(key.str());
        std::string what = "conversation '" + std::string(key.str()) + "'";
        const toml::table* record = value.as_table();
        if (record == nullptr) {
            errors.push_back(Where(fileName, value) + ": '" + std::string(key.str()) +
                             "' must be a table of sentences and englishSentences");
            continue;
        }
        // A misspelt key costs the whole conversation: "sentence" for "sentences" gives two
        // messages, one for the unknown key and one for the missing list.
        bool ok = true;
        for (auto&& [field, fieldValue] : *record) {
            if (field.str() != "sentences" && field.str() != "englishSentences") {
                errors.push_back(Where(fileName, fieldValue) + ": unknown key '" + std::string(field.str()) + "' in " +
                                 what + " (sentences and englishSentences are known)");
                ok = false;
            }
        }
        DialogueObject dialogue;
        dialogue.id = id;
        // The read stands left of "&& ok" so it runs even after an earlier failure, and its own
        // problems are reported too.
        ok = ReadSentences(*record, "sentences", what, fileName, dialogue.sentences, errors) && ok;
        ok = ReadSentences(*record, "englishSentences", what, fileName, dialogue.englishSentences, errors) && ok;
        if (!ok) continue;
        // emplace never overwrites, so the first conversation with an id stays and the later one
        // is only reported.
        if (!Shared().records.emplace(id, std::move(dialogue)).second) {
            errors.push_back(Where(fileName, value) + ": conversation '" + id + "' is written twice");
        }
    }
    return errors;
}

// Lowering the flag as well makes the next lookup read the default folder again.
void DialogueLibrary::Clear() {
    Shared().records.clear();
    Shared().loaded = false;
}

std::string DialogueLibrary::DefaultFolder() { return engine::DataFiles::Path("dialogue"); }

}  // namespace kivalor
