/*
 * Changes variables of the whole process through Set, which notes what a name held before its
 * first change, and lets the destructor put the noted values back or unset names that had none.
 */
#pragma once
// Environment variables set for one test and put back afterwards.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const char* name, const char* value) {
        // A second Set on the same name must not save again, or the test's own value would be
        // restored.
        if (saved.find(name) == saved.end()) {
            const char* old = std::getenv(name);
            // An empty optional means the variable was not set, which differs from being set to an
            // empty string.
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved;
};
