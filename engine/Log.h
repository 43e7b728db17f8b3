#pragma once
// The engine log: every message goes to stderr (when enabled) and to the listeners, such as the
// on-screen log window and the headless trace.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Error, Assert, Warning, Log, Exception };

class Log {
public:
    using Listener = std::function<void(LogKind kind, std::string_view message, std::string_view stackTrace)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stackTrace = {});
    static void Write(LogKind kind, std::string_view message, std::string_view stackTrace = {});
    // Logs a message only the first time this key is seen, for "skipped and logged once".
    static void WarningOnce(std::string_view key, std::string_view message);

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Quiet keeps messages away from stderr (tests); listeners still hear them.
    static void SetQuiet(bool quiet);
    static bool Quiet();
    static const char* KindName(LogKind kind);
};

}  // namespace engine
