#pragma once
// Strict reading of one table of a designers' TOML file (days, kinds' numbers, sound presets): each value is asked for by key with its
// type and range, keys nobody asked for are refused, and every problem is reported as
// "file:line: message" so the designer lands on the line to fix.
#include <toml++/toml.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataTable {
public:
    DataTable(const toml::table& tableIn, std::string sourceName, std::vector<std::string>& errorList);

    // A data file's text as a table. Every data file comes through here: the text is looked over
    // first (TomlTextCheck: the parser must never see what stops it), then parsed. On a problem,
    // nothing, and "file:line: message" in `errorList`.
    static std::optional<toml::table> Parse(std::string_view text, const std::string& sourceName,
                                            std::vector<std::string>& errorList);

    // Each reader leaves `out` as it is when the key is absent (required: reports it missing) and
    // returns true only when the key is present and good.
    bool Number(std::string_view key, double& out, double lo, double hi, bool required = false);
    bool Number(std::string_view key, float& out, double lo, double hi, bool required = false);
    bool Integer(std::string_view key, long long& out, long long lo, long long hi, bool required = false);
    bool Integer(std::string_view key, int& out, int lo, int hi, bool required = false);
    bool Text(std::string_view key, std::string& out, bool required = false);
    bool Flag(std::string_view key, bool& out);
    // An array of strings.
    bool Texts(std::string_view key, std::vector<std::string>& out, bool required = false);
    // An array of tables ([[key]]); null when absent (required: reported) or not an array of tables.
    const toml::array* Tables(std::string_view key, bool required = false);

    // Whether the key is there (asking counts as reading it), and the node itself (null when absent).
    bool Has(std::string_view key);
    const toml::node* Node(std::string_view key, bool required = false);

    // Names every key that no reader asked for; `what` says what the table is ("a wave").
    void RejectUnknown(const char* what);
    void Fail(const toml::source_region& at, const std::string& message);
    void FailKey(std::string_view key, const std::string& message);
    int LineOf(std::string_view key) const;
    int Line() const;
    bool Failed() const { return failed; }
    const std::string& Source() const { return source; }

private:
    const toml::table& table;
    std::string source;
    std::vector<std::string>& errors;
    std::set<std::string, std::less<>> used;
    bool failed = false;
};

}  // namespace engine
