/*
 * Turns a small TOML text into link addresses and hands them out for the start screen's buttons.
 * Current loads the file once through Load, which reads the bytes and passes them to FromText;
 * there each key is checked by itself. Problems are collected in the caller's error list and never
 * stop the reading of the other keys, unless the text as a whole does not parse.
 */
#include "menus/LinkSettings.h"

#include <toml++/toml.h>

#include <fstream>
#include <sstream>

#include "engine/DataFiles.h"
#include "engine/DataTable.h"
#include "engine/Log.h"
#include "engine/Platform.h"

namespace kivalor {

namespace {
constexpr std::string_view kSecureScheme = "https://";
constexpr std::string_view kStoreAppScheme = "market://details?id=";

std::string Where(const std::string& file, const toml::node& node) {
    int line = static_cast<int>(node.source().begin.line);
    return line > 0 ? file + ":" + std::to_string(line) : file;
}

void ReadAddress(const toml::table& table, std::string_view key, const std::string& file, std::string& out,
                 std::vector<std::string>& errors) {
    const toml::node* node = table.get(key);
    // A key that is absent is no error: the field keeps its default, the empty address.
    if (node == nullptr) return;
    const auto* text = node->as_string();
    if (text == nullptr) {
        errors.push_back(Where(file, *node) + ": '" + std::string(key) + "' must be an address in double quotes");
        return;
    }
    const std::string& address = text->get();
    if (!address.empty() && address.rfind(kSecureScheme, 0) != 0) {
        errors.push_back(Where(file, *node) + ": '" + std::string(key) + "' must start with https:// (or be empty)");
        return;
    }
    out = address;
}
}  // namespace

std::string LinkSettings::RateLink(bool mobilePlatform) const {
    // On a phone storeApp wins over storePage, so the link is there even when storePage is empty.
    if (mobilePlatform && storeApp) return std::string(kStoreAppScheme) + engine::Platform::AppId();
    return storePage;
}

LinkSettings LinkSettings::FromText(std::string_view text, const std::string& fileName,
                                    std::vector<std::string>& errors) {
    LinkSettings links;
    std::optional<toml::table> parsed = engine::DataTable::Parse(text, fileName, errors);
    if (!parsed) return links;
    const toml::table& table = *parsed;
    for (auto&& [key, value] : table) {
        const std::string_view k = key.str();
        // An unknown key is reported but does not stop the loop, so a misspelt name costs only its
        // own setting.
        if (k != "makerPage" && k != "artistPage" && k != "storePage" && k != "storeApp") {
            errors.push_back(Where(fileName, value) + ": unknown key '" + std::string(k) +
                             "' (makerPage, artistPage, storePage and storeApp are known)");
        }
    }
    ReadAddress(table, "makerPage", fileName, links.makerPage, errors);
    ReadAddress(table, "artistPage", fileName, links.artistPage, errors);
    ReadAddress(table, "storePage", fileName, links.storePage, errors);
    if (const toml::node* node = table.get("storeApp")) {
        if (const auto* flag = node->as_boolean()) {
            links.storeApp = flag->get();
        } else {
            errors.push_back(Where(fileName, *node) + ": 'storeApp' must be true or false");
        }
    }
    return links;
}

LinkSettings LinkSettings::Load(const std::string& path, std::vector<std::string>& errors) {
    // Binary mode hands the parser the file's bytes as they are, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": the link settings are missing; the link buttons are hidden");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), path, errors);
}

const LinkSettings& LinkSettings::Current() {
    // A local static is initialised once, at the first call. Later edits to the file are not seen
    // while the game runs, and its problems are logged a single time.
    static const LinkSettings links = [] {
        std::vector<std::string> errors;
        LinkSettings loaded = Load(DefaultPath(), errors);
        for (const std::string& e : errors) engine::Log::Error(e);
        return loaded;
    }();
    return links;
}

std::string LinkSettings::DefaultPath() { return engine::DataFiles::Path("links.toml"); }

}  // namespace kivalor
