/*
 * Sends each message first to stderr, unless quiet, and then to the listeners in the order they
 * were added. The level functions all end in Write. The listeners, the keys already seen and the
 * quiet flag are shared by the whole process and have no lock.
 */
#include "engine/Log.h"

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct ListenerEntry {
    int id;
    Log::Listener fn;
};
// Created on first use, so logging also works while other static objects are being built.
std::vector<ListenerEntry>& Listeners() {
    static std::vector<ListenerEntry> listeners;
    return listeners;
}
std::set<std::string, std::less<>>& OnceKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
bool gQuiet = false;
int gNextId = 1;
}  // namespace

const char* Log::KindName(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return "error";
        case LogKind::Assert: return "assert";
        case LogKind::Warning: return "warning";
        case LogKind::Log: return "info";
        case LogKind::Exception: return "exception";
    }
    return "info";
}

void Log::Write(LogKind kind, std::string_view message, std::string_view stackTrace) {
    if (!gQuiet) {
        // A string_view need not end in a zero byte, so its length is passed as the precision.
        std::fprintf(stderr, "kivalor: %s: %.*s\n", KindName(kind), static_cast<int>(message.size()),
                     message.data());
    }
    // Calls go through a copy, so a listener may add or remove listeners while it runs. One
    // removed during a message can still receive that message.
    auto snapshot = Listeners();
    for (auto& l : snapshot) l.fn(kind, message, stackTrace);
}

void Log::Info(std::string_view message) { Write(LogKind::Log, message); }
void Log::Warning(std::string_view message) { Write(LogKind::Warning, message); }
void Log::Error(std::string_view message) { Write(LogKind::Error, message); }
void Log::Exception(std::string_view message, std::string_view stackTrace) {
    Write(LogKind::Exception, message, stackTrace);
}

void Log::WarningOnce(std::string_view key, std::string_view message) {
    auto& keys = OnceKeys();
    if (keys.find(key) != keys.end()) return;
    // The key alone decides: a later message with the same key is dropped even if its text
    // differs.
    keys.emplace(key);
    Warning(message);
}

int Log::AddListener(Listener listener) {
    int id = gNextId++;
    Listeners().push_back({id, std::move(listener)});
    return id;
}

void Log::RemoveListener(int id) {
    auto& ls = Listeners();
    for (auto it = ls.begin(); it != ls.end(); ++it) {
        if (it->id == id) {
            ls.erase(it);
            return;
        }
    }
}

void Log::SetQuiet(bool quiet) { gQuiet = quiet; }
bool Log::Quiet() { return gQuiet; }

}  // namespace engine
