/*
 * Keeps the texts of both languages in one shared store, filled by the first lookup or by an
 * explicit load. Each TOML file is parsed and its nested tables are flattened to dotted keys that
 * remember their line; the two tables are then compared, so a key found in only one is reported.
 * Problems are collected as strings: the first lookup logs them, while a direct load returns them
 * to its caller. A lookup that finds nothing adds the key to the table, so reading a text can
 * change the store.
 */
#include "story/Texts.h"

#include <toml++/toml.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/DataFiles.h"
#include "engine/DataTable.h"
#include "engine/Log.h"
#include "progression/GameSettings.h"

namespace kivalor {

namespace {
struct Entry {
    std::string text;
    int line = 0;
};
using Table = std::map<std::string, Entry, std::less<>>;

struct Store {
    bool loaded = false;
    Table english;
    Table portuguese;
};

Store& Shared() {
    static Store store;
    return store;
}

// toml++ counts lines from 1, so 0 means the position is unknown and the file name stands alone.
std::string Where(const std::string& file, const toml::node& node) {
    int line = static_cast<int>(node.source().begin.line);
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

// Keys are dotted paths of tables ("menu.music"); every leaf must be a text.
void ReadTable(const toml::table& table, const std::string& prefix, const std::string& file, Table& out,
               std::vector<std::string>& errors) {
    for (auto&& [key, value] : table) {
        std::string name = prefix.empty() ? std::string(key.str()) : prefix + "." + std::string(key.str());
        if (const toml::table* sub = value.as_table()) {
            ReadTable(*sub, name, file, out, errors);
        } else if (const auto* text = value.as_string()) {
            out[name] = Entry{text->get(), static_cast<int>(value.source().begin.line)};
        } else {
            // The bad value is left out and the walk goes on, so one load reports every such
            // entry.
            errors.push_back(Where(file, value) + ": '" + name + "' must be a text in double quotes");
        }
    }
}

Table ReadFile(std::string_view text, const std::string& file, std::vector<std::string>& errors) {
    Table table;
    std::optional<toml::table> parsed = engine::DataTable::Parse(text, file, errors);
    // A file that does not parse gives an empty table, so the keys of the other language are then
    // reported as missing as well.
    if (!parsed) return table;
    ReadTable(*parsed, "", file, table, errors);
    return table;
}

// Checks one direction only, which is why LoadText calls it twice with the tables swapped.
void ReportMissing(const Table& from, const std::string& fromName, const Table& other, const std::string& otherName,
                   std::vector<std::string>& errors) {
    for (const auto& [key, entry] : from) {
        if (other.find(key) == other.end()) {
            errors.push_back(fromName + ":" + std::to_string(entry.line) + ": '" + key + "' has no text in " +
                             otherName);
        }
    }
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

void EnsureLoaded() {
    if (Shared().loaded) return;
    for (const std::string& problem : Texts::Load(Texts::DefaultFolder())) engine::Log::Error(problem);
}
}  // namespace

TextLanguage Texts::EnglishElsePortuguese() {
    return GameSettings::EnglishElsePortuguese() ? TextLanguage::English : TextLanguage::Portuguese;
}

TextLanguage Texts::PortugueseElseEnglish() {
    return GameSettings::PortugueseElseEnglish() ? TextLanguage::Portuguese : TextLanguage::English;
}

// The reference points into a std::map node, which later insertions do not move. It holds until
// the next load replaces the tables, so it should not be kept across one.
const std::string& Texts::Get(std::string_view key, TextLanguage language) {
    EnsureLoaded();
    Store& s = Shared();
    Table& table = language == TextLanguage::English ? s.english : s.portuguese;
    auto it = table.find(key);
    if (it != table.end()) return it->second.text;
    std::string name(key);
    engine::Log::WarningOnce("text:" + name, "texts: no text for '" + name + "'; the key is shown instead");
    // Remembered so the reference stays valid; the warning above was given once.
    return table.emplace(name, Entry{name, 0}).first->second.text;
}

bool Texts::Has(std::string_view key) {
    EnsureLoaded();
    const Store& s = Shared();
    auto it = s.english.find(key);
    return it != s.english.end() && it->second.line > 0;
}

std::vector<std::string> Texts::Load(const std::string& folder) {
    std::string englishName = folder + "/en.toml";
    std::string portugueseName = folder + "/pt.toml";
    std::string english;
    std::string portuguese;
    std::vector<std::string> errors;
    // A file that cannot be opened is noted and the load goes on, so the other language is still
    // read.
    if (!ReadWholeFile(englishName, english)) errors.push_back(englishName + ": the English texts are missing");
    if (!ReadWholeFile(portugueseName, portuguese)) {
        errors.push_back(portugueseName + ": the Portuguese texts are missing");
    }
    std::vector<std::string> more = LoadText(english, englishName, portuguese, portugueseName);
    errors.insert(errors.end(), more.begin(), more.end());
    return errors;
}

std::vector<std::string> Texts::LoadText(std::string_view english, const std::string& englishName,
                                         std::string_view portuguese, const std::string& portugueseName) {
    std::vector<std::string> errors;
    Store& s = Shared();
    // Set even when the load reports problems, so Get does not read the files again at each
    // lookup. It also lets texts loaded directly stand in place of the default folder's.
    s.loaded = true;
    s.english = ReadFile(english, englishName, errors);
    s.portuguese = ReadFile(portuguese, portugueseName, errors);
    ReportMissing(s.english, englishName, s.portuguese, portugueseName, errors);
    ReportMissing(s.portuguese, portugueseName, s.english, englishName, errors);
    return errors;
}

std::string Texts::DefaultFolder() { return engine::DataFiles::Path("text"); }

}  // namespace kivalor
