#pragma once
// A JSON object written key by key, for the state report: values go in as numbers, whole numbers,
// booleans, text, or JSON already made (a list, another object).
#include <string>
#include <vector>

#include "engine/Trace.h"

namespace kivalor {

class JsonObject {
public:
    JsonObject& Add(const char* key, const std::string& rawValue) {
        text += (text.empty() ? "{" : ",") + engine::Trace::Quote(key) + ":" + rawValue;
        return *this;
    }
    JsonObject& Num(const char* key, double v) { return Add(key, engine::Trace::Number(v)); }
    JsonObject& Int(const char* key, long long v) { return Add(key, std::to_string(v)); }
    JsonObject& Bool(const char* key, bool v) { return Add(key, v ? "true" : "false"); }
    JsonObject& Text(const char* key, const std::string& v) { return Add(key, engine::Trace::Quote(v)); }
    std::string Close() const { return text.empty() ? "{}" : text + "}"; }

private:
    std::string text;
};

// A JSON list of items already made.
inline std::string JsonList(const std::vector<std::string>& items) {
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
    return "[" + list + "]";
}

}  // namespace kivalor
