#pragma once
// The game's event trace: one JSON object per line for each thing that happens in a day (a scene
// loaded, a wave announced, an enemy spawned, meat changed, ...). Headless runs write it to a file
// with --trace; tests and tools read it. Every line carries "f" (frames since the run started),
// "t" (real seconds since the run started), "gt" (game seconds since the scene started) and "ev"
// (the event's name).
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Trace {
public:
    using Value = std::variant<long long, double, bool, std::string>;
    struct Field {
        std::string_view key;
        Value value;
        Field(std::string_view k, int v) : key(k), value(static_cast<long long>(v)) {}
        Field(std::string_view k, long v) : key(k), value(static_cast<long long>(v)) {}
        Field(std::string_view k, long long v) : key(k), value(v) {}
        Field(std::string_view k, float v) : key(k), value(static_cast<double>(v)) {}
        Field(std::string_view k, double v) : key(k), value(v) {}
        Field(std::string_view k, bool v) : key(k), value(v) {}
        Field(std::string_view k, const char* v) : key(k), value(std::string(v)) {}
        Field(std::string_view k, std::string v) : key(k), value(std::move(v)) {}
        Field(std::string_view k, std::string_view v) : key(k), value(std::string(v)) {}
    };
    using Listener = void (*)(const std::string& line, void* user);

    // Starts writing to a file (replacing it); false with a logged message when it can't be opened.
    static bool Open(const std::string& path);
    static void Close();
    static bool Enabled();
    // Also keeps every line in memory (tests).
    static void SetCapture(bool capture);
    static const std::vector<std::string>& Captured();
    static void ClearCaptured();

    static void Event(std::string_view name, std::initializer_list<Field> fields = {});

    // Text as a JSON string literal, quotes included.
    static std::string Quote(std::string_view text);
    static std::string Number(double value);

private:
    static std::FILE*& File();
};

}  // namespace engine
