#pragma once
// Reads the stand-in foot soldiers of data/enemies/placeholders.toml (one table per template id, with
// its walking speed and health) and registers them as templates.
#include <string>
#include <string_view>
#include <vector>

namespace kivalor {

class TestEnemyData {
public:
    // Problems come back as "file:line: message"; templates without problems are registered.
    static std::vector<std::string> Parse(std::string_view text, const std::string& sourceName);
    static std::vector<std::string> LoadFile(const std::string& path);
    // Registers one stand-in template.
    static void Register(const std::string& id, float speed, float health, bool takesLife);
};

}  // namespace kivalor
