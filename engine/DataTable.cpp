/*
 * Turns TOML text into a table, then hands out its values key by key, checking type and range.
 * Each reader goes through Node, which records the key as asked for and finds its value; a bad
 * value goes to Fail, which adds a message to the caller's list and marks this table failed.
 * Reading carries on after a failure, so one pass can report several problems. RejectUnknown
 * compares the table with the recorded keys, so it has to come after all the readers.
 */
#include "engine/DataTable.h"

#include <cstdio>
#include <utility>

#include "engine/TomlTextCheck.h"

namespace engine {

namespace {
// Six significant digits with no trailing zeros: 0.5 prints as "0.5", 1234567 as "1.23457e+06".
std::string Num(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}
}  // namespace

std::optional<toml::table> DataTable::Parse(std::string_view text, const std::string& sourceName,
                                            std::vector<std::string>& errorList) {
    if (TomlTextCheck::Problem problem = TomlTextCheck::First(text)) {
        errorList.push_back(sourceName + ":" + std::to_string(problem.line) + ": " + problem.message);
        return std::nullopt;
    }
    toml::parse_result parsed = toml::parse(text, sourceName);
    if (!parsed) {
        errorList.push_back(sourceName + ":" + std::to_string(parsed.error().source().begin.line) + ": " +
                            std::string(parsed.error().description()));
        return std::nullopt;
    }
    return std::move(parsed).table();
}

// The table and the error list are held by reference and must outlive this object; the source name
// is its own copy.
DataTable::DataTable(const toml::table& tableIn, std::string sourceName, std::vector<std::string>& errorList)
    : table(tableIn), source(std::move(sourceName)), errors(errorList) {}

const toml::node* DataTable::Node(std::string_view key, bool required) {
    // Recorded before the lookup, so an optional key that is absent still shows up among the known
    // keys RejectUnknown lists.
    used.emplace(key);
    const toml::node* node = table.get(key);
    if (node == nullptr && required) Fail(table.source(), "'" + std::string(key) + "' is missing");
    return node;
}

// The error list may be shared with other tables, so the flag, not the list's size, tells whether
// this one failed. Nothing resets it.
void DataTable::Fail(const toml::source_region& at, const std::string& message) {
    errors.push_back(source + ":" + std::to_string(at.begin.line) + ": " + message);
    failed = true;
}

// Lets a caller report a rule of its own at the key's line, or at the table's start when the key
// is absent. Unlike the readers, it doesn't count the key as asked for.
void DataTable::FailKey(std::string_view key, const std::string& message) {
    const toml::node* node = table.get(key);
    Fail(node != nullptr ? node->source() : table.source(), message);
}

int DataTable::LineOf(std::string_view key) const {
    const toml::node* node = table.get(key);
    return static_cast<int>(node != nullptr ? node->source().begin.line : table.source().begin.line);
}

int DataTable::Line() const { return static_cast<int>(table.source().begin.line); }

bool DataTable::Has(std::string_view key) {
    used.emplace(key);
    return table.contains(key);
}

bool DataTable::Number(std::string_view key, float& out, double lo, double hi, bool required) {
    // The range is checked in double and the result narrowed only after success, so a refused
    // value never reaches `out`.
    double value = out;
    if (!Number(key, value, lo, hi, required)) return false;
    out = static_cast<float>(value);
    return true;
}

bool DataTable::Number(std::string_view key, double& out, double lo, double hi, bool required) {
    const toml::node* node = Node(key, required);
    if (node == nullptr) return false;
    // Whole numbers are accepted too: 3 reads as 3.0.
    if (!node->is_integer() && !node->is_floating_point()) {
        Fail(node->source(), "'" + std::string(key) + "' must be a number");
        return false;
    }
    double value = node->value<double>().value_or(0.0);
    if (!(value >= lo && value <= hi)) {  // also refuses NaN
        Fail(node->source(),
             "'" + std::string(key) + "' must be between " + Num(lo) + " and " + Num(hi) + ", not " + Num(value));
        return false;
    }
    out = value;
    return true;
}

bool DataTable::Integer(std::string_view key, int& out, int lo, int hi, bool required) {
    long long value = out;
    if (!Integer(key, value, lo, hi, required)) return false;
    // The cast can't lose anything: lo and hi are ints, so a value that passed the check fits.
    out = static_cast<int>(value);
    return true;
}

bool DataTable::Integer(std::string_view key, long long& out, long long lo, long long hi, bool required) {
    const toml::node* node = Node(key, required);
    if (node == nullptr) return false;
    if (!node->is_integer()) {
        Fail(node->source(), "'" + std::string(key) + "' must be a whole number");
        return false;
    }
    long long value = node->value<long long>().value_or(0);
    if (value < lo || value > hi) {
        Fail(node->source(), "'" + std::string(key) + "' must be between " + std::to_string(lo) + " and " +
                                 std::to_string(hi) + ", not " + std::to_string(value));
        return false;
    }
    out = value;
    return true;
}

bool DataTable::Text(std::string_view key, std::string& out, bool required) {
    const toml::node* node = Node(key, required);
    if (node == nullptr) return false;
    if (!node->is_string()) {
        Fail(node->source(), "'" + std::string(key) + "' must be a string");
        return false;
    }
    out = node->value<std::string>().value_or("");
    return true;
}

bool DataTable::Flag(std::string_view key, bool& out) {
    const toml::node* node = Node(key, false);
    if (node == nullptr) return false;
    if (!node->is_boolean()) {
        Fail(node->source(), "'" + std::string(key) + "' must be true or false");
        return false;
    }
    out = node->value<bool>().value_or(false);
    return true;
}

bool DataTable::Texts(std::string_view key, std::vector<std::string>& out, bool required) {
    const toml::node* node = Node(key, required);
    if (node == nullptr) return false;
    const toml::array* array = node->as_array();
    bool good = array != nullptr;
    // An empty list passes and gives an empty `out`; a single item that isn't a string refuses the
    // whole list.
    if (good) {
        for (const toml::node& item : *array) good = good && item.is_string();
    }
    if (!good) {
        Fail(node->source(), "'" + std::string(key) + "' must be a list of strings");
        return false;
    }
    // Cleared only once every item is known to be a string, so defaults in `out` survive a bad
    // list, and a good one replaces them instead of adding to them.
    out.clear();
    for (const toml::node& item : *array) out.push_back(item.value<std::string>().value_or(""));
    return true;
}

const toml::array* DataTable::Tables(std::string_view key, bool required) {
    const toml::node* node = Node(key, required);
    if (node == nullptr) return nullptr;
    const toml::array* array = node->as_array();
    if (array == nullptr || !array->is_array_of_tables()) {
        Fail(node->source(), "'" + std::string(key) + "' must be a list of tables ([[" + std::string(key) + "]])");
        return nullptr;
    }
    return array;
}

// With readers that asked for "speed" and "hp", a table holding "hp" and "sped" gives "unknown key
// 'sped' ... (known: hp, speed)". The set keeps its keys sorted, so the list is alphabetical
// whatever order they were read in.
void DataTable::RejectUnknown(const char* what) {
    for (auto&& [key, node] : table) {
        if (used.count(key.str()) != 0) continue;
        std::string known;
        for (const std::string& k : used) known += (known.empty() ? "" : ", ") + k;
        Fail(key.source(), "unknown key '" + std::string(key.str()) + "' in " + what + " (known: " + known + ")");
    }
}

}  // namespace engine
